#pragma once
// The product of kind "boosters": either one amount, or a map from booster
// code to its amount (or to a record of the same form, itself maybe a map),
// each booster kept as a product of its own in `notRandom`.

#include <map>
#include <optional>
#include <string>

#include "engine/billing/Product.h"

class ProductBoosters : public Product {
public:
    void parseData(const rt::Value& entry) override;

    // Booster code to its own product; absent for a single amount.
    const std::optional<std::map<std::string, std::shared_ptr<ProductBoosters>>>& notRandom() const {
        return notRandom_;
    }

private:
    std::optional<std::map<std::string, std::shared_ptr<ProductBoosters>>> notRandom_;
};
