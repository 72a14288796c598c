/*
 * Turns purchase records into the texts used outside the program: state names, the signed text and
 * the JSON record.
 */
#include "rt/platform/StoreBillingService.h"

#include "rt/core/Json.h"
#include "rt/core/Value.h"

namespace rt {

const char* StoreBillingService::stateName(State s) {
    switch (s) {
        case State::Purchasing: return "purchasing";
        case State::Deferred: return "deferred";
        case State::Purchased: return "purchased";
        case State::Failed: return "failed";
        case State::Restored: return "restored";
        case State::Removed: return "removed";
        case State::Cancelled: return "cancelled";
        case State::NotAllowed: return "not_allowed";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "failed";
}

// Field order and separator are part of what is signed: product "gems", transaction "t1" and
// quantity 2 give "gems|t1|2". Changing either would no longer match signatures made over the old
// form.
std::string StoreBillingService::Purchase::signedText() const {
    return productId + "|" + transactionId + "|" + std::to_string(quantity);
}

std::string StoreBillingService::Purchase::json() const {
    return json::stringify(Value::object({{"productId", productId},
                                          {"transactionState", stateName(state)},
                                          {"transactionId", transactionId},
                                          {"quantity", quantity},
                                          {"signature", signature}}));
}

}  // namespace rt
