/*
 * Lets the base store data() before the credit amounts are taken from it.
 */
#include "engine/billing/ProductCredits.h"

void ProductCredits::parseData(const rt::Value& entry) {
    Product::parseData(entry);
    if (data().isObject() && data().has("credits")) parseAmounts(data().get("credits"));
}
