/*
 * Plays a purchase through a question to the player: Yes sends the test payment to the billing
 * endpoint, No reports a dismissal. The endpoint's reply comes back through the processor's
 * current service into requestBuyHandler, which turns it into a done or failed result.
 */
#include "engine/billing/BillingServiceDebug.h"

#include <memory>

#include "Framework.h"
#include "engine/billing/BillingLinks.h"
#include "engine/billing/BillingProcessor.h"
#include "engine/classes/Locale.h"
#include "engine/debug/Debug.h"
#include "engine/transport/Http.h"
#include "engine/user/User.h"
#include "engine/utils/JsonUtil.h"
#include "model/common/Urls.h"

void BillingServiceDebug::requestBuy(const ProductPtr& product, int quantity) {
    newRequest(product, quantity);
    BillingLinks& links = BillingLinks::get();
    // The processor raised the indicator just before this call; it comes down so that the question
    // can be answered.
    links.hideBusy(BillingProcessor::BUSY_ACTION);
    Debug::log("BillingServiceDebug - asking to confirm a test payment for " +
               (product ? product->code() : std::string("nothing")));
    // Held weakly so that an open question does not keep its result alive. Once a newer request
    // has replaced the result and nothing else holds it, either answer to the old question does
    // nothing.
    std::weak_ptr<PayResult> asked = payResult_;
    links.askYesNo(
        Locale::T(QUESTION), Locale::T(TITLE), Locale::T(YES), Locale::T(NO),
        [this, asked] {
            if (auto result = asked.lock()) send(result);
        },
        [asked] {
            auto result = asked.lock();
            if (!result) return;
            result->status = PayResult::STATUS_DISMISSED;
            BillingProcessor::requestBuyDismissed(result);
        });
}

void BillingServiceDebug::send(const PayResultPtr& result) {
    if (!result->product()) return;
    // The processor keeps this service for the run; the reply finds it there.
    Http::Request(Urls::API_BILLING(),
                  rt::Value::object({{"ak", Framework::user().authKey()},
                                     {"product_id", result->product()->id()},
                                     {"quantity", result->quantity}}),
                  HttpCallback([](const rt::Value& reply) {
                      if (auto service = BillingProcessor::billingService()) service->requestBuyHandler({reply});
                  }));
}

// Accepts the reply as JSON text or as a value already decoded. Only an object whose status is
// "success" completes the purchase; a decoded reply of another kind, such as a list, counts as
// failed.
void BillingServiceDebug::requestBuyHandler(const std::vector<rt::Value>& parts) {
    if (!payResult_ || parts.empty()) return;
    rt::Value reply = parts[0];
    if (reply.isString()) {
        try {
            reply = JsonUtil::parse(reply.asString());
        } catch (const JsonUtil::ParseError&) {
            // No verdict to report: the purchase ends here, as the test channel always did.
            Debug::warn("BillingServiceDebug: the test payment's reply is no JSON");
            return;
        }
    }
    if (reply.isObject() && reply.get("status").toString() == "success") {
        payResult_->status = PayResult::STATUS_COMPLETED;
        BillingProcessor::requestBuyDone(payResult_);
        return;
    }
    payResult_->status = PayResult::STATUS_FAILED;
    // The error member is optional, so a failure without one leaves the result's error as it was.
    if (reply.isObject() && reply.has("error")) payResult_->error = reply.get("error");
    BillingProcessor::requestBuyFailed(payResult_);
}
