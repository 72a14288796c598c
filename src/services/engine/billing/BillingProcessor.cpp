/*
 * Turns purchase requests from game code and from two external-interface callbacks into calls on
 * one billing service, and carries the outcome back through requestBuyDone, requestBuyFailed or
 * requestBuyDismissed. The service sits in a slot of Framework, is chosen from Settings when the
 * slot is found empty on an update, and is dropped by reset, so the request methods test it for
 * null. A request raises the busy indicator before the service runs, and the outcome methods take
 * it down. The rest writes product prices into labels: price text first, then the currency icon,
 * then centring, which measures what the first two wrote.
 */
#include "engine/billing/BillingProcessor.h"

#include <cmath>

#include "Framework.h"
#include "GameApi.h"
#include "IFwApplication.h"
#include "engine/billing/BillingLinks.h"
#include "engine/billing/BillingServiceAndroid.h"
#include "engine/billing/BillingServiceDebug.h"
#include "engine/billing/BillingServiceFB.h"
#include "engine/billing/DepositsList.h"
#include "engine/classes/Locale.h"
#include "engine/debug/Debug.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/mobile/Statistic.h"
#include "engine/transport/HttpChecker.h"
#include "engine/utils/CapabilitiesFW.h"
#include "engine/utils/ExternalInterfaceManager.h"
#include "model/common/Settings.h"
#include "rt/core/StaticState.h"
#include "rt/vector/Container.h"
#include "rt/vector/MovieClip.h"
#include "rt/vector/TextField.h"

namespace {
// The service stands in the framework's slot.
std::shared_ptr<BillingService>& service() { return Framework::billingService(); }
const rt::StaticState::Join joinReset{"BillingProcessor", &BillingProcessor::reset};
}  // namespace

// Registers the two page callbacks and then fills the slot with one service. The slot is assigned
// only after create has returned, so code that runs during the service's init still finds the
// slot's former value through billingService().
void BillingProcessor::initBillingService() {
    ExternalInterfaceManager::addCallback("requestBuy", [](const std::vector<rt::Value>& args) {
        // Missing arguments fall back to an empty code and a quantity of 1. A code that yields no
        // product still goes on to requestBuy, which reports it as failed.
        requestBuy(DepositsList::getProductByCode(args.empty() ? "" : args[0].toString()),
                   args.size() > 1 ? args[1].toInt() : 1);
        return rt::Value();
    });
    ExternalInterfaceManager::addCallback("requestBuyMobile", [](const std::vector<rt::Value>& args) {
        requestBuyMobile(args.size() > 0 ? args[0].toString() : "", args.size() > 1 ? args[1].toString() : "",
                         args.size() > 2 ? args[2].toInt() : 1);
        return rt::Value();
    });
    // The order matters: a standalone or "LOCAL" run takes the debug service even when MOBILE is
    // set as well, and Facebook is what remains when neither test holds.
    if (Settings::STANDALONE || Settings::MODE() == "LOCAL") {
        service() = BillingService::create<BillingServiceDebug>();
        return;
    }
    if (Settings::MOBILE) {
        service() = BillingService::create<BillingServiceAndroid>();
        return;
    }
    service() = BillingService::create<BillingServiceFB>();
}

// The first call creates the service and stops there, since the start of a BillingService already
// announces DEPOSITS_LOADED. Later calls announce it again through update, but only once the
// service is ready.
void BillingProcessor::updateBillingService() {
    if (!service()) {
        initBillingService();
        return;
    }
    if (service()->ready()) service()->update();
}

const std::shared_ptr<BillingService>& BillingProcessor::billingService() { return service(); }

// True means the request was refused and its failure already reported, so the caller must return
// without reporting again. The result carries a null product, and whoever receives it has to allow
// for that.
bool BillingProcessor::refuseWithoutProduct(const ProductPtr& product, int quantity, const char* operation) {
    if (product) return false;
    Debug::warn(std::string("BillingProcessor.") + operation + ", product is null");
    auto result = std::make_shared<PayResult>(nullptr, quantity);
    result->status = PayResult::STATUS_FAILED;
    requestBuyFailed(result);
    return true;
}

void BillingProcessor::requestBuy(const ProductPtr& product, int quantity) {
    if (refuseWithoutProduct(product, quantity, "requestBuy")) return;
    // Checked before the statistics and the busy indicator, so an offline attempt is not counted
    // as a request; it ends as a failure with its own status, STATUS_NO_INTERNET.
    if (!HttpChecker::connectionAvailable()) {
        auto result = std::make_shared<PayResult>(product, quantity);
        result->status = PayResult::STATUS_NO_INTERNET;
        requestBuyFailed(result);
        return;
    }
    Statistic::registerRequestBuy(product->record(), quantity);
    // Raised before the service is called because a service may lower it at once, as the debug
    // service does; the other order would leave it up over the question.
    BillingLinks::get().showBusy(BUSY_ACTION);
    if (service()) {
        service()->requestBuy(product, quantity);
        return;
    }
    // Before the first catalogue there is no service to take it.
    Debug::warn("BillingProcessor.requestBuy, no billing service yet");
    // The indicator is already up here, and requestBuyFailed is what lowers it, so this path must
    // not simply return.
    auto result = std::make_shared<PayResult>(product, quantity);
    result->status = PayResult::STATUS_FAILED;
    requestBuyFailed(result);
}

void BillingProcessor::requestBuyMobile(const std::string& pricepointId, const std::string& productCode, int quantity) {
    ProductPtr product = DepositsList::getProductByCode(productCode);
    // Leaves before the statistics and the busy indicator, so nothing is counted and no indicator
    // is left waiting for a result.
    if (!product || !service()) return;
    Statistic::registerRequestBuy(product->record(), quantity);
    BillingLinks::get().showBusy(BUSY_ACTION);
    service()->requestBuyMobile(pricepointId, product, quantity);
}

void BillingProcessor::requestPromo(const ProductPtr& product, int quantity) {
    // The refusal test has to stand first: a null product is reported as failed even when there is
    // no service. With a product but no service the call ends silently, before the indicator goes
    // up.
    if (refuseWithoutProduct(product, quantity, "requestPromo") || !service()) return;
    Statistic::registerRequestBuy(product->record(), quantity);
    BillingLinks::get().showBusy(BUSY_ACTION);
    service()->requestPromo(product, quantity);
}

void BillingProcessor::requestRedeemGiftCard(const ProductPtr& product, int quantity) {
    if (refuseWithoutProduct(product, quantity, "requestRedeemGiftCard") || !service()) return;
    Statistic::registerRequestBuy(product->record(), quantity);
    BillingLinks::get().showBusy(BUSY_ACTION);
    service()->requestRedeemGiftCard(product, quantity);
}

// The result must not be null, as it is dereferenced throughout. Its status and error have to be
// set before the call, because the application object, the statistics and the event's listeners
// read it here in that order. The application object may be absent and is then skipped; the other
// steps still run.
void BillingProcessor::requestBuyDone(const PayResultPtr& result) {
    BillingLinks::get().hideBusy(BUSY_ACTION);
    if (IFwApplication* app = Framework::application()) app->requestBuyDone(*result);
    Statistic::registerRequestBuyDone(result->record());
    EventDispatcherFW::dispatchEventWith(FwEventType::BILLING_REQUEST_BUY_DONE, result->record());
}

void BillingProcessor::requestBuyFailed(const PayResultPtr& result) {
    BillingLinks::get().hideBusy(BUSY_ACTION);
    if (IFwApplication* app = Framework::application()) app->requestBuyFailed(*result);
    Statistic::registerRequestBuyFailed(result->record());
    EventDispatcherFW::dispatchEventWith(FwEventType::BILLING_REQUEST_BUY_FAILED, result->record());
}

void BillingProcessor::requestBuyDismissed(const PayResultPtr& result) {
    BillingLinks::get().hideBusy(BUSY_ACTION);
    if (IFwApplication* app = Framework::application()) app->requestBuyDismissed(*result);
    Statistic::registerRequestBuyDismissed(result->record());
    EventDispatcherFW::dispatchEventWith(FwEventType::BILLING_REQUEST_BUY_DISMISSED, result->record());
}

// Without a product the callback is never run, so a caller that waits for an answer must pass one.
// The callback itself may be empty.
void BillingProcessor::checkDeposit(const ProductPtr& product, std::function<void(const rt::Value&)> callback) {
    if (!product) return;
    GameApi::callGame(GameApi::GAME__CHECK_DEPOSIT,
                      rt::Value::object({{"productId", product->id()}, {"vendor", CapabilitiesFW::getVendor()}}),
                      HttpCallback([callback](const rt::Value& reply) {
                          if (callback) callback(reply);
                      }));
}

namespace {

std::shared_ptr<rt::vector::Container> asContainer(const rt::vector::DisplayObjectPtr& o) {
    return std::dynamic_pointer_cast<rt::vector::Container>(o);
}

// Null when the label is no container, has no such child, or the child is no text field. The cast
// passes a null on, so callers need only one test, on the result.
std::shared_ptr<rt::vector::TextField> textChild(const rt::vector::DisplayObjectPtr& label, const char* name) {
    auto c = asContainer(label);
    return c ? std::dynamic_pointer_cast<rt::vector::TextField>(c->getChildByName(name)) : nullptr;
}

rt::vector::DisplayObjectPtr child(const rt::vector::DisplayObjectPtr& label, const char* name) {
    auto c = asContainer(label);
    return c ? c->getChildByName(name) : nullptr;
}

// Both casts give null for an object of another kind, or for a null pointer, and that step is then
// skipped.
void stopPointer(const rt::vector::DisplayObjectPtr& o, bool children) {
    if (auto* io = dynamic_cast<rt::vector::InteractiveObject*>(o.get())) io->setMouseEnabled(false);
    if (auto* c = dynamic_cast<rt::vector::Container*>(o.get()); c && children) c->setMouseChildren(false);
}

// Price texts: as they are, in the English face of the field's family.
void writePrice(const std::shared_ptr<rt::vector::TextField>& field, const std::string& text) {
    if (field) Locale::applyText(field, rt::Value(text), false, false, true);
}

std::string priceOf(const Product& product, bool useOldPrice) {
    return rt::Value(useOldPrice ? product.priceOld() : product.price()).toString();
}

// Writes the text into a field or the clip's "price" and "priceColor"; false for neither.
bool writeLabel(const rt::vector::DisplayObjectPtr& label, const std::string& text) {
    stopPointer(label, true);
    if (auto field = std::dynamic_pointer_cast<rt::vector::TextField>(label)) {
        writePrice(field, text);
        return false;
    }
    writePrice(textChild(label, "price"), text);
    writePrice(textChild(label, "priceColor"), text);
    return true;
}

}  // namespace

// A plain field has no icon, so the currency code follows the number in the same text: a price "5"
// in "EUR" reads "5 EUR". A clip gets "5" alone and shows the currency in its icon.
void BillingProcessor::applyPrice(const rt::vector::DisplayObjectPtr& label, Product& product, bool useOldPrice,
                                  bool needCorrectText) {
    if (!label) return;
    const std::string price = priceOf(product, useOldPrice);
    if (std::dynamic_pointer_cast<rt::vector::TextField>(label)) {
        writeLabel(label, price + " " + product.currency());
    } else {
        writeLabel(label, price);
        if (auto icon = child(label, "iconCurrency")) {
            // Must come before correctText, which takes the icon's width from the currency text
            // written here.
            applyCurrency(icon, product.currency());
            if (needCorrectText) correctText(label);
        }
    }
    // The options go along with the label so that a later rewrite can use the same price and the
    // same centring choice.
    product.addTextFiald(label, PriceLabelOptions{useOldPrice, needCorrectText});
}

void BillingProcessor::applyPriceUSD(const rt::vector::DisplayObjectPtr& label, Product& product, bool useOldPrice) {
    if (!label) return;
    // The sign depends on the product's currency: a price "5" becomes "$5" in "USD" and stays "5"
    // in "EUR". Only a label that is not itself a text field is searched for an icon.
    const bool clip = writeLabel(label, stringCurrencyUSD(product) + priceOf(product, useOldPrice));
    if (auto icon = clip ? child(label, "iconCurrency") : nullptr) applyCurrency(icon, product.currency());
    product.addTextFiald(label, PriceLabelOptions{useOldPrice, false});
}

void BillingProcessor::applyCurrency(const rt::vector::DisplayObjectPtr& icon, const std::string& currency) {
    auto clip = std::dynamic_pointer_cast<rt::vector::MovieClip>(icon);
    if (!clip) return;
    // Frame labels are looked up before any jump, so gotoAndStop is only given a label that the
    // clip has.
    const auto hasLabel = [&](const std::string& name) {
        for (const auto& l : clip->currentLabels())
            if (l.name == name) return true;
        return false;
    };
    const std::string network = Settings::NETWORK();
    // A frame for the network settles the icon, and the currency code is not written into it.
    if (hasLabel(network)) {
        clip->gotoAndStop(network);
        return;
    }
    // An icon without a "default" frame stays where it is, and its fields still get the code. The
    // fields are fetched after the jump, so they are those present on the frame then shown.
    if (hasLabel("default")) clip->gotoAndStop("default");
    for (const char* name : {"currency", "currencyColor"})
        if (auto field = textChild(icon, name)) Locale::applyText(field, rt::Value(currency), true, false);
}

std::string BillingProcessor::stringCurrencyUSD(const Product& product) {
    return product.currency() == "USD" ? "$" : "";
}

// Sizes the price field to its text and sets price and icon side by side. It needs both "price"
// and "iconCurrency"; "priceColor" is optional and follows "price" in width and position so that
// the two stay aligned.
void BillingProcessor::correctText(const rt::vector::DisplayObjectPtr& label) {
    auto price = textChild(label, "price");
    auto icon = child(label, "iconCurrency");
    if (!price || !icon) return;
    auto priceColor = textChild(label, "priceColor");
    const double priceWidth = price->textWidth() + 4;
    price->setWidth(priceWidth);
    if (priceColor) priceColor->setWidth(priceWidth);
    auto currency = textChild(icon, "currency");
    // A written currency code is measured by its text, since the icon's own width may differ from
    // it; an icon with no code counts with its full width.
    const double iconWidth = currency && !currency->text().empty() ? currency->textWidth() : icon->width();
    const double total = priceWidth + iconWidth;
    auto stracher = child(label, "stracher");
    // Half the free space goes to the left. With a price width of 50, an icon of 20 and a
    // "stracher" of 100, base is (100 - 70) / 2 = 15. Without "stracher" base is 0, and content
    // wider than it gives a negative base.
    const double base = ((stracher ? stracher->width() : total) - total) / 2;
    const auto placePrice = [&](double x) {
        price->setX(x);
        if (priceColor) priceColor->setX(x);
    };
    if (icon->x() == 0) {
        icon->setX(base);
        placePrice(base + iconWidth + 4);
    } else {
        placePrice(base);
        icon->setX(base + priceWidth);
    }
}

// Needs "stracher" for the width and does nothing without it. Only the price fields are reset; the
// icon keeps its position.
void BillingProcessor::defoultStateText(const rt::vector::DisplayObjectPtr& label) {
    auto price = textChild(label, "price");
    auto stracher = child(label, "stracher");
    if (!price || !stracher) return;
    for (const auto& field : {price, textChild(label, "priceColor")}) {
        if (!field) continue;
        field->setWidth(stracher->width());
        field->setX(0);
    }
}

// Empties the slot, after which the next updateBillingService builds a new service.
void BillingProcessor::reset() { service().reset(); }

// A price that is NaN or infinite is written as zero, so in "USD" it reads "$0".
std::string BillingProcessor::stringCurrencyUSD(double price, const std::string& currency) {
    const std::string number = std::isfinite(price) ? rt::numberToString(price) : "0";
    return currency == "USD" ? "$" + number : number;
}
