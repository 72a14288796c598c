#pragma once
// The billing service of the desktop and of the mode "LOCAL": a Yes/No
// question stands for the store, and the billing endpoint credits a test
// payment {ak, product_id, quantity}.

#include "engine/billing/BillingService.h"

class BillingServiceDebug : public BillingService {
public:
    static constexpr const char* QUESTION = "Вы действительно хотите совершить тестовый платёж?";
    static constexpr const char* TITLE = "Тестовый платёж";
    static constexpr const char* YES = "Да";
    static constexpr const char* NO = "Нет";

    void requestBuy(const ProductPtr& product, int quantity = 1) override;
    void requestBuyHandler(const std::vector<rt::Value>& reply) override;

private:
    friend class BillingService;
    BillingServiceDebug() = default;
    void send(const PayResultPtr& result);
};
