#pragma once
// The billing service of the desktop and of the mode "LOCAL": a Yes/No
// question in the player's language stands for the store, and the billing
// endpoint credits a test payment {ak, product_id, quantity}.

#include "engine/billing/BillingService.h"

class BillingServiceDebug : public BillingService {
public:
    // The question's tokens.
    static constexpr const char* QUESTION = "test_payment_question";
    static constexpr const char* TITLE = "test_payment_title";
    static constexpr const char* YES = "yes";
    static constexpr const char* NO = "no";

    void requestBuy(const ProductPtr& product, int quantity = 1) override;
    void requestBuyHandler(const std::vector<rt::Value>& reply) override;

private:
    friend class BillingService;
    BillingServiceDebug() = default;
    void send(const PayResultPtr& result);
};
