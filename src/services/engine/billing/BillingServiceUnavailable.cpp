/*
 * Turns each kind of purchase request into the same immediate failure, reported through
 * BillingProcessor, so callers get an outcome instead of waiting for one.
 */
#include "engine/billing/BillingServiceUnavailable.h"

#include "engine/billing/BillingProcessor.h"
#include "engine/debug/Debug.h"

// newRequest has to come first, because the lines after it write into payResult_. A null product
// is accepted and logged as "nothing".
void BillingServiceUnavailable::fail(const ProductPtr& product, int quantity) {
    newRequest(product, quantity);
    Debug::warn("BillingService: no payment channel in this build; the purchase of " +
                (product ? product->code() : std::string("nothing")) + " fails");
    payResult_->status = PayResult::STATUS_FAILED;
    payResult_->error = rt::Value::object({{"code", ERROR_PURCHASE_FAILED}, {"message", "no payment channel"}});
    BillingProcessor::requestBuyFailed(payResult_);
}

void BillingServiceUnavailable::requestBuy(const ProductPtr& product, int quantity) { fail(product, quantity); }

void BillingServiceUnavailable::requestPromo(const ProductPtr& product, int quantity) { fail(product, quantity); }

// The price point id plays no part, since the request fails whatever it names.
void BillingServiceUnavailable::requestBuyMobile(const std::string&, const ProductPtr& product, int quantity) {
    fail(product, quantity);
}

void BillingServiceUnavailable::requestRedeemGiftCard(const ProductPtr& product, int quantity) {
    fail(product, quantity);
}
