#pragma once
// The buy buttons' one way into a purchase: the credit shop, the out-of-credits
// offer and the money box hand their product here. By default the purchase
// goes straight to the billing processor; the purchase controller takes this
// place when it is installed. reset() restores the default.

#include <functional>

#include "engine/billing/Product.h"

class KassaBuy {
public:
    static inline std::function<void(const ProductPtr& product)> buyProduct;
    static void buy(const ProductPtr& product);
    static void reset();
};
