#pragma once
// The product's choice of variants: which class stands for which base in
// this product. Each variant joins with its maker from its own file
// (LibraryClass::Join), so no base names its variant; this table is the one
// place that pairs them, and a variant is in its base's place only once
// installed from here. A base's getInstance finds a variant registered
// under its qualified name plus the product suffix; the status-bar menu asks
// variantOf for its touch variant.

#include <string>
#include <vector>

class ProductVariants {
public:
    struct Row {
        const char* base;
        const char* variant;
    };

    static const std::vector<Row>& rows();
    // Registers every row's variant in the program's class list (start-up;
    // the framework's reset empties the list, so a fixture installs again).
    static void install();
    // Registers the variant of one base; nothing for a base without a row.
    static void install(const std::string& base);
    // Gives the variant of one base its maker without registering it (the
    // resource configuration registers the product lobby by name).
    static void define(const std::string& base);
    // The class that stands for a base in this product: its variant, else the base itself.
    static std::string variantOf(const std::string& base);
};
