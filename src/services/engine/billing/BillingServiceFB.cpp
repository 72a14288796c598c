/*
 * Opens Facebook dialogs for purchases and settles the result from what comes back. An item goes
 * through pay to requestBuyHandler, which ends it on an error or passes a completed payment to
 * confirm, and the endpoint's reply decides in onConfirmation. A promotion goes to
 * requestPromoHandler and is decided by a deposit check. Dialog answers work on the service's
 * current result, while the later network replies hold on to the result they were sent for.
 */
#include "engine/billing/BillingServiceFB.h"

#include <cmath>
#include <set>

#include "engine/billing/BillingProcessor.h"
#include "engine/debug/Debug.h"
#include "engine/debug/Exception.h"
#include "engine/social/FacebookJS.h"
#include "engine/transport/Http.h"
#include "engine/utils/JsonUtil.h"
#include "framework/SeamCheck.h"
#include "framework/SeamList.h"
#include "model/common/Urls.h"
#include "rt/core/Json.h"
#include "rt/core/StaticState.h"

namespace {
const rt::StaticState::Join joinReset{"BillingServiceFB", &BillingServiceFB::reset};
const SeamList::Join joinSeam{"BillingServiceFB",
                              [] { return StaticSeamCheck()("showMessage", BillingServiceFB::showMessage).names(); }};

bool isTrueStatus(const rt::Value& v, const char* status) {
    return v.isObject() && v.get("status").toString() == status;
}

}  // namespace

// Leaves the function empty, which is why requestBuyHandler tests it before a call.
void BillingServiceFB::reset() { showMessage = nullptr; }

// Wraps a handler for a dialog that may answer long after the request. The weak pointer does not
// prolong the service's life, and the raw pointer is only compared, never followed.
std::function<void(const rt::Value&, const rt::Value&)> BillingServiceFB::whileHeld(
    void (BillingServiceFB::*handler)(const rt::Value&, const rt::Value&)) {
    std::weak_ptr<BillingService> held = BillingProcessor::billingService();
    const BillingServiceFB* me = this;
    return [held, me, handler](const rt::Value& data, const rt::Value& response) {
        auto service = held.lock();
        // The answer is dropped when the service is gone, or when the processor held a different
        // one at the time of the request. Past this test the object is known to be this very
        // service, which makes the downcast below valid.
        if (!service || service.get() != me) return;
        (static_cast<BillingServiceFB*>(service.get())->*handler)(data, response);
    };
}

// The empty string is a verdict of its own: requestBuyHandler takes it as a dismissal and shows no
// box. So 1383001 gives FACEBOOK_ERROR and 1383017 gives DAILY_LIMIT, while 1383010 is in no group
// and gives "". Moving a code in or out of a group therefore also changes how the purchase ends.
std::string BillingServiceFB::errorMessage(long long code) {
    static const std::set<long long> facebook{1383001, 1383005, 1383006, 1383011, 1383013, 1383014};
    static const std::set<long long> server{1383002, 1383003, 1383004, 1383009, 1383015, 1383040, 1383041, 1383042,
                                            1383044, 1383045, 1383046, 1383047, 1383048, 1383049, 1383050, 1383051};
    if (facebook.count(code)) return FACEBOOK_ERROR;
    if (code == 1383008) return APP_NO_RESPONSE;
    if (server.count(code)) return SERVER_ERROR;
    if (code == 1383017 || code == 1383018) return DAILY_LIMIT;
    return "";
}

std::string BillingServiceFB::getProductLink(const ProductPtr& product) {
    // A null product is written as id 0, and a product with id 42 ends in "?product_id=42".
    return Urls::API_FB() + "?product_id=" + std::to_string(product ? product->id() : 0);
}

void BillingServiceFB::pay(const rt::Value& data) {
    FacebookJS::getInstance().request("ui", data, whileHeld(&BillingServiceFB::buyAnswered));
}

void BillingServiceFB::requestBuy(const ProductPtr& product, int quantity) {
    // The base call comes first because it creates the result that the dialog's answer is written
    // to; requestBuyHandler does nothing without one.
    BillingService::requestBuy(product, quantity);
    pay(rt::Value::object({{"method", "pay"}, {"action", "purchaseitem"}, {"product", getProductLink(product)}}));
}

void BillingServiceFB::requestBuyMobile(const std::string& pricepointId, const ProductPtr& product, int quantity) {
    BillingService::requestBuyMobile(pricepointId, product, quantity);
    pay(rt::Value::object({{"method", "pay"},
                           {"action", "purchaseitem"},
                           {"product", getProductLink(product)},
                           {"quantity", quantity},
                           {"pricepoint_id", pricepointId}}));
}

void BillingServiceFB::requestRedeemGiftCard(const ProductPtr& product, int quantity) {
    BillingService::requestRedeemGiftCard(product, quantity);
    // No product is named to the dialog. The quantity may come back with the response and then
    // replaces the one requested.
    pay(rt::Value::object({{"method", "pay"}, {"action", "redeem"}}));
}

void BillingServiceFB::requestPromo(const ProductPtr& product, int quantity) {
    BillingService::requestPromo(product, quantity);
    FacebookJS::getInstance().request("ui",
                                      rt::Value::object({{"method", "fbpromotion"},
                                                         {"display", "popup"},
                                                         {"quantity", quantity},
                                                         {"product", getProductLink(product)}}),
                                      whileHeld(&BillingServiceFB::requestPromoHandler));
}

void BillingServiceFB::requestBuyHandler(const std::vector<rt::Value>& parts) {
    if (!payResult_) return;
    // Missing parts become empty values, so the tests below can treat them like an answer that is
    // no object.
    const rt::Value data = parts.size() > 0 ? parts[0] : rt::Value();
    const rt::Value response = parts.size() > 1 ? parts[1] : rt::Value();
    const bool answered = response.isObject();
    // Done before the error and status tests, so the result carries the redeemed quantity
    // whichever way it ends.
    if (answered && data.isObject() && data.get("action").toString() == "redeem" && response.has("quantity"))
        payResult_->quantity = response.get("quantity").toInt();
    // An error code outranks the status: a response with both is never sent for confirmation.
    if (answered && response.has("error_code")) {
        const rt::Value code = response.get("error_code");
        std::string text =
            "SocialNetworkFB::requestBuyHandler - Facebook buy error.\nFacebook Error Code: " + code.toString() + ".";
        if (response.has("error_message"))
            text += "\nFacebook Error Message: " + response.get("error_message").toString() + ".";
        Exception("social", text);
        const double number = code.toNumber();
        // Converting NaN or infinity to an integer is undefined, so a code that is no finite
        // number skips the lookup and ends as a dismissal.
        const std::string message =
            std::isfinite(number) ? errorMessage(static_cast<long long>(number)) : std::string();
        if (message.empty()) {
            payResult_->status = PayResult::STATUS_DISMISSED;
            BillingProcessor::requestBuyDismissed(payResult_);
            return;
        }
        if (showMessage) showMessage(message);
        payResult_->status = PayResult::STATUS_FAILED;
        BillingProcessor::requestBuyFailed(payResult_);
        return;
    }
    if (isTrueStatus(response, "completed")) {
        confirm(response);
        return;
    }
    // Neither an error nor a payment: the pay dialog's own verdict is awaited no further.
}

// Forwards the whole dialog response to the billing endpoint as flat fields. The payment counts as
// completed only after the endpoint's reply, not on the dialog's word.
void BillingServiceFB::confirm(const rt::Value& response) {
    rt::Value fields = rt::Value::object();
    for (const auto& key : response.keys()) {
        // Nested values are sent as JSON text, so a member holding the list 1, 2 goes out as the
        // string "[1,2]"; plain values pass unchanged.
        const rt::Value& v = response.get(key);
        fields.set(key, v.isContainer() ? rt::Value(rt::json::stringify(v)) : v);
    }
    // The reply goes to the result it confirms, whatever request came since.
    PayResultPtr asked = payResult_;
    Http::Request(Urls::API_BILLING(), fields,
                  HttpCallback([asked](const rt::Value& reply) { onConfirmation(asked, reply); }), {},
                  HttpCallback([asked](const rt::Value&) {
                      // No reply: the payment is not confirmed.
                      asked->status = PayResult::STATUS_FAILED;
                      asked->message = "No confirmation";
                      BillingProcessor::requestBuyFailed(asked);
                  }));
}

// Static, with the result passed in, so it works without the service that sent the request. A
// reply that does not decode to an object ends as failed.
void BillingServiceFB::onConfirmation(const PayResultPtr& result, const rt::Value& received) {
    const rt::Value reply = JsonUtil::decodedOrNone(received);
    const rt::Value error = reply.isObject() ? reply.get("error") : rt::Value();
    // The literal repeats ERROR_TRANSACTION_EXISTS, which is a member of each service object and
    // so out of reach in a static method; the two must be changed together. The code is compared
    // as text.
    const bool credited = error.isObject() && error.get("code").toString() == "106";
    // Only a success is one: another status is the endpoint's refusal.
    if (isTrueStatus(reply, "success") || credited) {
        result->status = PayResult::STATUS_COMPLETED;
        BillingProcessor::requestBuyDone(result);
        return;
    }
    result->status = PayResult::STATUS_FAILED;
    if (error.isObject()) result->error = error;
    BillingProcessor::requestBuyFailed(result);
}

// Both arguments are ignored: whatever the dialog answered, the deposit check decides.
void BillingServiceFB::requestPromoHandler(const rt::Value&, const rt::Value&) {
    if (!payResult_) return;
    PayResultPtr asked = payResult_;
    // The check never calls back for a null product, which would leave the promotion without an
    // outcome; requests that come through the processor are refused before that. The lambda holds
    // the result itself, so a newer request does not redirect the reply.
    BillingProcessor::checkDeposit(asked->product(), [asked](const rt::Value& reply) {
        const rt::Value record = JsonUtil::decodedOrNone(reply);
        // The deposit check's contract: a status member means the deposit exists.
        if (record.isObject() && record.has("status")) {
            asked->status = PayResult::STATUS_COMPLETED;
            BillingProcessor::requestBuyDone(asked);
        } else {
            asked->status = PayResult::STATUS_FAILED;
            BillingProcessor::requestBuyFailed(asked);
        }
    });
}
