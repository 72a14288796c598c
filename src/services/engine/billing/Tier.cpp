/*
 * Holds one tier's prices by currency and falls back to "USD" for a currency it lacks.
 */
#include "engine/billing/Tier.h"

#include <cmath>

Tier::Tier(std::string code, const rt::Value& prices) : code_(std::move(code)) { update(prices); }

void Tier::update(const rt::Value& prices) {
    // Nil keeps the earlier prices; any other value replaces the whole set without merging.
    if (!prices.isNil()) prices_ = prices;
}

double Tier::getPrice(const std::string& currency) const {
    if (!prices_.isObject()) return 0;
    for (const std::string& c : {currency, std::string("USD")}) {
        if (!prices_.has(c)) continue;
        // A currency that is present with an unusable price gives 0 at once, without trying "USD".
        const double price = prices_.get(c).toNumber();
        // A price that is no number prices nothing.
        return std::isfinite(price) ? price : 0;
    }
    return 0;
}
