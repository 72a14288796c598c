#pragma once
// The product of kind "coins": a pack of coins. Its amounts come from the record
// "coins" of its data.

#include "engine/billing/Product.h"

class ProductCoins : public Product {
public:
    void parseData(const rt::Value& entry) override;
};
