/*
 * Splits a bundle's data into separate products, one for each key of a bundled kind.
 */
#include "engine/billing/ProductPack.h"

#include "engine/billing/ProductBoosters.h"
#include "engine/billing/ProductCoins.h"
#include "engine/billing/ProductCredits.h"
#include "engine/billing/ProductItem.h"

void ProductPack::parseData(const rt::Value& entry) {
    Product::parseData(entry);
    if (!data().isObject()) return;
    // A repeated entry for the same code parses into this same object, so without clearing the
    // parts would pile up twice.
    products_.clear();
    for (const auto& [kind, record] : *data().members()) {
        ProductPtr part;
        if (kind == TYPE_COINS)
            part = std::make_shared<ProductCoins>();
        else if (kind == TYPE_CREDITS)
            part = std::make_shared<ProductCredits>();
        else if (kind == TYPE_BOOSTERS)
            part = std::make_shared<ProductBoosters>();
        else if (kind == TYPE_ITEM)
            part = std::make_shared<ProductItem>();
        else
            continue;  // "deferred", "lives" and the rest bundle nothing
        // Wrapped under its kind again, because each part's parseData looks for its record at that
        // key of its own data.
        part->parseData(rt::Value::object({{"type", kind}, {"data", rt::Value::object({{kind, record}})}}));
        products_.push_back(part);
    }
}
