/*
 * Supplies the shared ground of the billing services: the readiness announcement, the current
 * result, and the check of a reply's form. The base request methods only open a new result and
 * leave full screen; a derived service adds the payment itself.
 */
#include "engine/billing/BillingService.h"

#include "Framework.h"
#include "engine/billing/BillingProcessor.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"

void BillingService::init() {
    ready_ = true;
    EventDispatcherFW::dispatchEventWith(FwEventType::DEPOSITS_LOADED);
}

void BillingService::update() { EventDispatcherFW::dispatchEventWith(FwEventType::DEPOSITS_LOADED); }

void BillingService::newRequest(const ProductPtr& product, int quantity) {
    // A new object is made instead of changing the old one, so a callback that still holds the
    // earlier result cannot alter this request's.
    payResult_ = std::make_shared<PayResult>(product, quantity);
    Framework::fullscreenModeOff();
}

void BillingService::requestBuy(const ProductPtr& product, int quantity) { newRequest(product, quantity); }

void BillingService::requestPromo(const ProductPtr& product, int quantity) { newRequest(product, quantity); }

void BillingService::requestBuyMobile(const std::string&, const ProductPtr& product, int quantity) {
    newRequest(product, quantity);
}

void BillingService::requestRedeemGiftCard(const ProductPtr& product, int quantity) { newRequest(product, quantity); }

void BillingService::requestOffers() { Framework::fullscreenModeOff(); }

// Only the first character of a text is tested: "{oops" passes, while "[1]" fails with the message
// "Wrong response. [1]".
bool BillingService::isServerResponseValid(const rt::Value& data) {
    const bool text = data.isString();
    const bool valid = text ? !data.asString().empty() && data.asString()[0] == '{' : data.isObject();
    if (valid) return true;
    // A reply may come with no request open; the processor needs a result it can dereference.
    if (!payResult_) payResult_ = std::make_shared<PayResult>();
    payResult_->status = PayResult::STATUS_FAILED;
    payResult_->message = "Wrong response. " + (text ? data.asString() : data.isNil() ? std::string() : data.dump());
    BillingProcessor::requestBuyFailed(payResult_);
    return false;
}
