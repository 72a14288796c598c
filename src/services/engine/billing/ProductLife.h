#pragma once
// The product of kind "lives": a pack of lives. Its amounts come from the record
// "lives" of its data.

#include "engine/billing/Product.h"

class ProductLife : public Product {
public:
    void parseData(const rt::Value& entry) override;
};
