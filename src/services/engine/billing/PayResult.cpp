/*
 * Flattens a purchase result into one keyed value, nesting the product's record as it stands at
 * the call.
 */
#include "engine/billing/PayResult.h"

rt::Value PayResult::record() const {
    return rt::Value::object({{"product", product_ ? product_->record() : rt::Value(nullptr)},
                              {"quantity", quantity},
                              {"status", status},
                              {"message", message},
                              {"error", error}});
}
