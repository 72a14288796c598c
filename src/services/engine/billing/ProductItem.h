#pragma once
// The product of kind "item": an item (a room, a collection piece, the money box). Its amounts come from the record
// "item" of its data.

#include "engine/billing/Product.h"

class ProductItem : public Product {
public:
    void parseData(const rt::Value& entry) override;
};
