/*
 * Builds a booster product from one amount record or from a map of booster codes, where every
 * entry becomes a child parsed by this same method and the parent carries the sums.
 */
#include "engine/billing/ProductBoosters.h"

#include <cstdint>

#include "rt/core/Numeric.h"

void ProductBoosters::parseData(const rt::Value& entry) {
    Product::parseData(entry);
    // A booster product made from a map reads its record under its own code.
    const rt::Value record = data().isObject() ? data().get(type()) : rt::Value();
    if (!record.isObject()) return;
    if (record.has("amount")) {
        parseAmounts(record);
        return;
    }
    // Summed in 64 bits so that large amounts do not wrap before integerOr checks the range.
    int64_t amount = 0, total = 0;
    double percents = this->percents(), discount = this->discount();
    notRandom_.emplace();
    for (const auto& [code, value] : *record.members()) {
        // A bare 5 becomes {"amount": 5, "percents": 0}, which sends the child down the
        // single-amount path.
        const rt::Value own =
            value.isNumber() || value.isString()
                ? rt::Value::object({{"amount", wholeNumber(value, 0, "booster " + code)}, {"percents", 0}})
                : value;
        auto booster = std::make_shared<ProductBoosters>();
        // The code serves as both the child's type and its data key, because the child looks its
        // record up under its type.
        booster->parseData(rt::Value::object({{"type", code}, {"data", rt::Value::object({{code, own}})}}));
        amount += booster->amount();
        total += booster->total();
        percents = booster->percents();
        discount = booster->discount();
        (*notRandom_)[code] = booster;
    }
    setAmounts(rt::integerOr<int>(static_cast<double>(amount), 0, "ProductBoosters amount"),
               rt::integerOr<int>(static_cast<double>(total), 0, "ProductBoosters total"));
    setShares(percents, discount);
}
