#pragma once
// One price tier: a code and its price in each currency.

#include <string>

#include "rt/core/Value.h"

class Tier {
public:
    explicit Tier(std::string code, const rt::Value& prices = nullptr);

    const std::string& code() const { return code_; }
    // Currency code to price.
    const rt::Value& prices() const { return prices_; }
    // Replaces the prices when some are given; nothing keeps the old ones.
    void update(const rt::Value& prices);
    // The price in that currency, else in "USD", else 0.
    double getPrice(const std::string& currency) const;

private:
    std::string code_;
    rt::Value prices_;
};
