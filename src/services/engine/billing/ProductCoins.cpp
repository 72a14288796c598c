/*
 * Fills the common fields first, because the amounts are read from data().
 */
#include "engine/billing/ProductCoins.h"

void ProductCoins::parseData(const rt::Value& entry) {
    Product::parseData(entry);
    if (data().isObject() && data().has("coins")) parseAmounts(data().get("coins"));
}
