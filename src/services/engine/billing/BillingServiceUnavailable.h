#pragma once
// The billing service of a build whose payment channel is not here yet: ready
// like the base, and every purchase request fails with a log line.

#include "engine/billing/BillingService.h"

class BillingServiceUnavailable : public BillingService {
public:
    void requestBuy(const ProductPtr& product, int quantity = 1) override;
    void requestPromo(const ProductPtr& product, int quantity = 1) override;
    void requestBuyMobile(const std::string& pricepointId, const ProductPtr& product, int quantity = 1) override;
    void requestRedeemGiftCard(const ProductPtr& product, int quantity = 1) override;

private:
    friend class BillingService;
    BillingServiceUnavailable() = default;
    void fail(const ProductPtr& product, int quantity);
};
