#pragma once
// The product of kind "credits": a pack of credits. Its amounts come from the record
// "credits" of its data.

#include "engine/billing/Product.h"

class ProductCredits : public Product {
public:
    void parseData(const rt::Value& entry) override;
};
