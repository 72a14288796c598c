#pragma once
// The one registry of products by code, shared by the whole run: a catalogue
// entry becomes a product of its kind, or updates the product already known
// under its code (whose kind stays). Products never leave the registry.

#include <map>
#include <string>

#include "engine/billing/Product.h"
#include "rt/core/Value.h"

class ProductFactory {
public:
    // The product for the entry, or null (no "type" or "code", or a type of no kind).
    static ProductPtr createProduct(const rt::Value& entry);
    // A fresh product of the kind named by the type, or null.
    static ProductPtr makeKind(const std::string& type);

    static const std::map<std::string, ProductPtr>& list();
    static void reset();
};
