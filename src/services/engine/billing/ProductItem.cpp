/*
 * Relies on the base step to store data() before reading its amounts.
 */
#include "engine/billing/ProductItem.h"

void ProductItem::parseData(const rt::Value& entry) {
    Product::parseData(entry);
    if (data().isObject() && data().has("item")) parseAmounts(data().get("item"));
}
