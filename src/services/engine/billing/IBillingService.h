#pragma once
// What every billing service offers the billing processor.

#include <vector>

#include "engine/billing/Product.h"
#include "rt/core/Value.h"

class IBillingService {
public:
    virtual ~IBillingService() = default;
    virtual void update() = 0;
    virtual void requestBuy(const ProductPtr& product, int quantity = 1) = 0;
    // The reply of the service's own request, in its parts.
    virtual void requestBuyHandler(const std::vector<rt::Value>& reply) = 0;
};
