#pragma once
// The product of kind "pack": a bundle of coins, credits, boosters and an
// item, each kept as a product of its own (outside the registry).

#include <vector>

#include "engine/billing/Product.h"

class ProductPack : public Product {
public:
    void parseData(const rt::Value& entry) override;

    // In the order of the data's keys.
    const std::vector<ProductPtr>& products() const { return products_; }

private:
    std::vector<ProductPtr> products_;
};
