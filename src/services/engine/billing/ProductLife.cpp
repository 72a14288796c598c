/*
 * Reads the amounts after the base step, which sets data().
 */
#include "engine/billing/ProductLife.h"

void ProductLife::parseData(const rt::Value& entry) {
    Product::parseData(entry);
    if (data().isObject() && data().has("lives")) parseAmounts(data().get("lives"));
}
