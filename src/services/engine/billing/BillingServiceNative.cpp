/*
 * Carries purchases between the device store, the billing endpoint and the game's reporting in
 * BillingProcessor. Store events enter through onStore, which refreshes prices, ends the purchase
 * asked for, or queues paid records in purchases_. validatePurchase moves one record at a time
 * into validating_, which serves as the queue's lock, and handleReply, a timeout or a failed
 * request decides its fate. Only release clears that lock, and it then takes the next record.
 * Callbacks that outlive a call hold a weak reference to alive_ and do nothing once the service is
 * gone.
 */
#include "engine/billing/BillingServiceNative.h"

#include <cstdio>

#include "Framework.h"
#include "engine/billing/BillingProcessor.h"
#include "engine/billing/BillingServiceAndroid.h"
#include "engine/billing/DepositsList.h"
#include "engine/classes/Locale.h"
#include "engine/debug/Debug.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/transport/Http.h"
#include "engine/transport/HttpChecker.h"
#include "engine/user/User.h"
#include "engine/utils/JsonUtil.h"
#include "engine/utils/StringUtils.h"
#include "model/common/Settings.h"
#include "model/common/SettingsMobile.h"
#include "model/common/Urls.h"
#include "rt/core/Runtime.h"
#include "rt/platform/DesktopStoreBilling.h"
#include "rt/platform/NativeServices.h"

using Store = rt::StoreBillingService;

namespace {
Store& store() { return rt::NativeServices::storeBilling(); }

// The store knows a product by prefix plus code: with the prefix "game." the code "c10" becomes
// "game.c10". withoutPrefix turns it back.
std::string storeId(const Product& p) { return Settings::DEPOSITS_PREFIX() + p.code(); }

// Cuts out the first occurrence of the prefix wherever it stands, so "game.c10" gives "c10". An id
// that lacks the prefix comes back unchanged.
std::string withoutPrefix(const std::string& id) {
    const std::string prefix = Settings::DEPOSITS_PREFIX();
    if (prefix.empty()) return id;
    const size_t at = id.find(prefix);
    return at == std::string::npos ? id : id.substr(0, at) + id.substr(at + prefix.size());
}

// Nests the code and message under "error", the same shape the endpoint's failures are read in.
// Callers here take the inner object out again for PayResult::error.
rt::Value errorReply(const std::string& code, const std::string& message) {
    return rt::Value::object({{"error", rt::Value::object({{"code", code}, {"message", message}})}});
}
}  // namespace

BillingServiceNative::BillingServiceNative(std::string serviceType) : serviceType_(std::move(serviceType)) {}

BillingServiceNative::~BillingServiceNative() {
    *alive_ = false;
    EventDispatcherFW::stopListening(FwEventType::BILLING_MOBILE_PRODUCTS_FAILED, productsFailed_);
    if (timeout_ && rt::Runtime::hasCurrent()) rt::Runtime::current().clearTimer(timeout_);
    store().setListener(nullptr);
}

void BillingServiceNative::init() {
    // Never ready, and the catalogue's readiness waits for the store's products.
    Store& s = store();
    // An early return here leaves no listener installed and isSetup_ false, so no store event
    // reaches this service.
    if (!s.isSupported()) {
        Debug::warn("BillingServiceNative: store billing is not supported on this device");
        return;
    }
    Debug::log("BillingServiceNative: store billing " + s.version());
    std::weak_ptr<bool> alive = alive_;
    // The listener is installed before setUp, so a setup event raised during that call is not
    // lost. The lambda holds a bare this, which is why it checks the flag first.
    s.setListener([this, alive](const Store::Report& r) {
        if (auto on = alive.lock(); on && *on) onStore(r);
    });
    s.setServiceType(serviceType_);
    // The desktop's stand-in asks the player itself, in the game's words.
    if (auto* desktop = rt::NativeServices::desktopStoreBilling()) desktop->setDescriber(&sheetWords);
    // Only the Android type hands over a public key. A type known to neither branch logs an error
    // and setup never begins, so products are not loaded from onStore either.
    if (serviceType_ == BillingServiceAndroid::SERVICE_TYPE)
        s.setUp(SettingsMobile::PUBLIC_KEY());
    else if (serviceType_ == "apple")
        s.setUp("");
    else
        Debug::error("BillingServiceNative: the service type " + serviceType_ + " is not implemented");
}

// A refresh of the catalogue ends here as a new products request to the store; its answer comes
// back through onProductsLoaded.
void BillingServiceNative::update() { loadItemDetails(); }

rt::StoreSheet::Words BillingServiceNative::sheetWords(const std::string& storeProductId, int quantity) {
    rt::StoreSheet::Words w;
    w.heading = Locale::T("store_confirm_title");
    w.buy = Locale::T("BUY");
    w.cancel = Locale::T("CANCEL");
    ProductPtr p = DepositsList::getProductByCode(withoutPrefix(storeProductId));
    // A product the catalogue lacks is still shown, by its raw store id and with no price.
    if (!p) {
        w.product = storeProductId;
        return w;
    }
    std::string lang = Settings::getSetting("LANGUAGE").toString();
    std::string title = p->getTitle(lang.empty() ? "en" : lang);
    // The token holds the one / few / many forms; the amount picks its own.
    if (title.empty() || title == "No title")
        title = Locale::formatAmount(p->total()) + " " +
                Locale::declOfNum(p->total(), StringUtils::split(Locale::T("credits"), '|'));
    // The count is added only above one: a title of "100 Credits" with quantity 3 reads "100
    // Credits x3".
    w.product = quantity > 1 ? title + " x" + std::to_string(quantity) : title;
    char price[48];
    std::snprintf(price, sizeof price, "%.2f", p->price());
    const std::string dollar = BillingProcessor::stringCurrencyUSD(*p);
    // A dollar text goes in front of the amount; when it is empty the currency follows instead, as
    // in "4.99 EUR".
    w.price = dollar.empty() ? std::string(price) + " " + p->currency() : dollar + price;
    return w;
}

std::vector<std::string> BillingServiceNative::productIds() const {
    std::vector<std::string> ids;
    // A price that is zero, negative or not a number fails the comparison and is left out. The ids
    // follow the order of the map, which is sorted by code.
    for (const auto& [code, product] : DepositsList::list())
        if (product && product->price() > 0) ids.push_back(storeId(*product));
    return ids;
}

void BillingServiceNative::loadItemDetails() { store().loadProducts(productIds()); }

// Waits longer after each failed products load: 10000 ms, then 20000, 40000 and on up to 640000.
// The next doubling, 1280000, passes the limit of 1000000, so the cycle starts over at 10000. A
// successful load does not reset the delay.
void BillingServiceNative::reloadItemDetails() {
    const int delay = reloadDelay_;
    reloadDelay_ *= 2;
    if (reloadDelay_ > RELOAD_DELAY_LIMIT_MS) reloadDelay_ = RELOAD_DELAY_MS;
    std::weak_ptr<bool> alive = alive_;
    rt::Runtime::current().setTimeout(delay, [this, alive] {
        if (auto on = alive.lock(); on && *on) loadItemDetails();
    });
}

// Runs for each store report. Only the two paid events add to the validation queue; cancel and
// failure go to storeRefused and leave the queue as it is.
void BillingServiceNative::onStore(const Store::Report& r) {
    using E = Store::Event;
    switch (r.event) {
        case E::SetupSucceeded: {
            Debug::log(std::string("BillingServiceNative: set up; payments ") +
                       (store().canMakePayments() ? "allowed" : "not allowed"));
            isSetup_ = true;
            std::weak_ptr<bool> alive = alive_;
            // The retry on failed products is wired only after setup, since reloadItemDetails asks
            // the store again.
            productsFailed_ = EventDispatcherFW::addEventListener(FwEventType::BILLING_MOBILE_PRODUCTS_FAILED,
                                                                  [this, alive](const FwEvent&) {
                                                                      if (auto on = alive.lock(); on && *on)
                                                                          reloadItemDetails();
                                                                  });
            loadItemDetails();
            break;
        }
        case E::ProductsLoaded: onProductsLoaded(r); break;
        case E::PurchasesUpdated:
            // Purchasing and Deferred are not settled yet, so they are left open; a record in
            // another state is finished with the store.
            for (const auto& p : r.purchases)
                if (p.state != Store::State::Purchasing && p.state != Store::State::Deferred) store().finishPurchase(p);
            break;
        case E::PurchaseSucceeded:
        case E::PurchaseRestored:
            // The second field marks a purchase made just now, as opposed to a restored one.
            // validatePurchase needs it to tell whether the record may own payResult_.
            for (const auto& p : r.purchases) purchases_.push_back({p, r.event == E::PurchaseSucceeded});
            validatePurchase();
            break;
        case E::PurchaseCancelled:
            // The transaction is closed with the store first, then the outcome is reported. A
            // report may come without a record, hence the check.
            if (!r.purchases.empty()) store().finishPurchase(r.purchases.front());
            Debug::warn("BillingServiceNative: the store cancelled the purchase (" + r.errorCode + ")");
            storeRefused(ERROR_PURCHASE_CANCELLED, "Cancelled in the store, code " + r.errorCode);
            break;
        case E::PurchaseFailed:
            if (!r.purchases.empty()) store().finishPurchase(r.purchases.front());
            Debug::warn("BillingServiceNative: the store failed the purchase [" + r.errorCode + "] " + r.message);
            storeRefused(ERROR_PURCHASE_FAILED, "[" + r.errorCode + "] " + r.message);
            break;
        case E::ConsumeSucceeded:
        case E::ConsumeFailed:
            Debug::log(std::string("BillingServiceNative: consume ") +
                       (r.event == E::ConsumeSucceeded ? "succeeded" : "failed"));
            // A failed consume lets the lock go as well. The validation timer was already stopped
            // when the reply came, so without this call the queue would stand still behind a
            // credited record.
            release();
            break;
        default: Debug::log("BillingServiceNative: store event " + std::to_string(static_cast<int>(r.event))); break;
    }
}

void BillingServiceNative::onProductsLoaded(const Store::Report& r) {
    User& user = Framework::user();
    std::string currency = user.get("currencyCode").toString();
    for (const auto& sp : r.products) {
        // The store's id may carry the prefix; the lookup tries it as it stands and then without
        // the prefix. Ids unknown to the catalogue are skipped.
        ProductPtr product = DepositsList::getProductByCode(sp.id);
        if (!product) continue;
        if (Settings::APPLY_MARKET_PRICE) product->setPrice(sp.price);
        product->setCurrency(sp.currency);
        // The last matched product decides the user's currency. When none matches, the value read
        // at the top is written back unchanged.
        currency = sp.currency;
    }
    // DepositsList listens for a change of this field and then sets the new currency on the whole
    // product list.
    user.set("currencyCode", currency);
    // Restoring is asked for once in the life of this object, however often products are loaded
    // again. The flag is set before the call, so an event raised during it cannot ask a second
    // time.
    if (!restored_) {
        restored_ = true;
        store().restorePurchases();
    }
    // The base version is named on purpose: a plain update() would reach the override above, load
    // the products again and come back here without end.
    BillingService::update();
}

void BillingServiceNative::requestBuy(const ProductPtr& product, int quantity) {
    // The new request is opened before the null check, so a missing product still replaces the
    // previous request but asks nothing of the store.
    newRequest(product, quantity);
    if (!product) return;
    const std::string id = storeId(*product);
    Debug::log("BillingServiceNative - asking the store for " + id);
    // A refused start is reported as a failed purchase right here, through the same path as the
    // store's own failure event.
    if (!store().makePurchase(id, quantity)) {
        const std::string text = "The store did not start the purchase of " + id + "; the product may be invalid";
        Debug::warn("BillingServiceNative: " + text);
        storeRefused(ERROR_PURCHASE_FAILED, text);
    }
}

// Ends the purchase asked for, at most once. Only a result still at STATUS_DEFAULT is changed, so
// when a refused start is followed by a failure event, the second one is merely logged.
void BillingServiceNative::storeRefused(const std::string& code, const std::string& message) {
    // Reported on the purchase asked for; a record being validated keeps its lock.
    if (!payResult_ || payResult_->status != PayResult::STATUS_DEFAULT) {
        Debug::warn("BillingServiceNative: a store outcome without a purchase asked for: " + message);
        return;
    }
    // The copy keeps this result alive and in hand even if a listener of the report starts a new
    // request and payResult_ moves on.
    PayResultPtr result = payResult_;
    result->status = PayResult::STATUS_FAILED;
    result->error = errorReply(code, message).get("error");
    // A cancel overrides the failed status set above, so the player's own choice is reported as
    // dismissed and not as an error.
    if (code == ERROR_PURCHASE_CANCELLED) {
        result->status = PayResult::STATUS_DISMISSED;
        BillingProcessor::requestBuyDismissed(result);
    } else {
        BillingProcessor::requestBuyFailed(result);
    }
}

// Takes records until one is under way or the queue is empty. Calling it while a record holds the
// lock does nothing, so onStore may call it at any time; release calls it again when the lock is
// free.
void BillingServiceNative::validatePurchase() {
    while (!validating_ && !purchases_.empty()) {
        Queued next = purchases_.front();
        purchases_.pop_front();
        const std::string code = withoutPrefix(next.record.productId);
        ProductPtr product = DepositsList::getProductByCode(code);
        if (!product) {
            Debug::warn("BillingServiceNative: no catalogue product for " + next.record.productId +
                        "; it stays with the store for a later restore");
            continue;
        }
        // While offline the loop goes on, so the remaining queue is emptied in this one call and
        // nothing is sent or consumed.
        if (!HttpChecker::connectionAvailable()) {
            Debug::warn("BillingServiceNative: offline, " + next.record.productId +
                        " stays with the store for a later restore");
            continue;
        }
        Validation v;
        v.record = next.record;
        // The serial ties timer and reply to this record. If record 1 times out and record 2 is
        // sent, a late answer for 1 no longer matches and is dropped.
        v.serial = ++serial_;
        // The purchase asked for owns the current result; any other record gets its own.
        v.current = next.fresh && payResult_ && payResult_->product() == product &&
                    payResult_->status == PayResult::STATUS_DEFAULT;
        v.result = v.current ? payResult_ : std::make_shared<PayResult>(nullptr, 1);
        // The lock is set before the timer and the request exist, so an answer that arrives during
        // the call already finds its record.
        validating_ = v;
        const int serial = v.serial;
        std::weak_ptr<bool> alive = alive_;
        timeout_ = rt::Runtime::current().setTimeout(VALIDATION_TIMEOUT_MS, [this, alive, serial] {
            if (auto on = alive.lock(); !on || !*on) return;
            // This timer has fired, so its id is forgotten before release could try to clear it.
            timeout_ = 0;
            if (validating_ && validating_->serial == serial) release("no validation reply in time");
        });
        // The record goes as the store gave it, while price and currency come from the catalogue
        // product, which onProductsLoaded may have updated with the store's values.
        Http::Request(Urls::API_BILLING(),
                      rt::Value::object({{"ak", Framework::user().authKey()},
                                         {"purchase", next.record.json()},
                                         {"user_currency", product->currency()},
                                         {"real_price", product->price()},
                                         {"native", true}}),
                      HttpCallback([this, alive, serial](const rt::Value& reply) {
                          if (auto on = alive.lock(); on && *on) handleReply(serial, reply);
                      }),
                      {}, HttpCallback([this, alive, serial](const rt::Value&) {
                          if (auto on = alive.lock(); !on || !*on) return;
                          // A failed request gives no verdict on the purchase, so the record is
                          // let go without telling the player that it failed.
                          if (validating_ && validating_->serial == serial) release("the validation request failed");
                      }));
    }
}

// A reply handed in from outside carries no serial and is taken as the answer for the record being
// validated. With none under way it is ignored, and an empty list counts as a wrong response.
void BillingServiceNative::requestBuyHandler(const std::vector<rt::Value>& reply) {
    if (validating_) handleReply(validating_->serial, reply.empty() ? rt::Value() : reply[0]);
}

void BillingServiceNative::handleReply(int serial, const rt::Value& reply) {
    if (!validating_ || validating_->serial != serial) return;  // late: its lock went already
    // The timer guards only the wait for a reply. It is stopped here so that it cannot free the
    // lock while the consume is still running.
    if (timeout_) {
        rt::Runtime::current().clearTimer(timeout_);
        timeout_ = 0;
    }
    // v refers into validating_, which release clears. Whatever is needed afterwards must be
    // copied out before that call.
    Validation& v = *validating_;
    const bool text = reply.isString();
    // Text is judged by its first character alone: "[]" or an empty string is a wrong response and
    // reported as failed. "{oops" passes this test, fails in the parser below and is released
    // without a report.
    const bool valid = text ? !reply.asString().empty() && reply.asString()[0] == '{' : reply.isObject();
    if (!valid) {
        v.result->status = PayResult::STATUS_FAILED;
        v.result->message = "Wrong response. " + (text ? reply.asString() : reply.isNil() ? "" : reply.dump());
        BillingProcessor::requestBuyFailed(v.result);
        release();
        return;
    }
    rt::Value answer = reply;
    if (text) {
        try {
            answer = JsonUtil::parse(reply.asString());
        } catch (const JsonUtil::ParseError&) {
            release("the validation reply is no JSON");
            return;
        }
    }
    const rt::Value error = answer.get("error");
    // An answer that the transaction already exists takes the success path. A record credited
    // earlier but never consumed is thereby consumed now, where treating it as a failure would
    // bring it back at each restore.
    if (answer.get("status").toString() == "success" ||
        (error.isObject() && error.get("code").toString() == ERROR_TRANSACTION_EXISTS)) {
        // The reply must be about the record sent: consuming what it names
        // instead would take a purchase never credited and keep this one waiting.
        const rt::Value code = answer.get("productCode");
        const std::string named = code.isNil() ? std::string() : code.toString();
        ProductPtr product = DepositsList::getProductByCode(named);
        // Both lookups return the catalogue's shared pointer, so comparing pointers compares
        // products, whether or not the reply's name carries the prefix.
        if (!product || product != DepositsList::getProductByCode(withoutPrefix(v.record.productId))) {
            replyForAnotherProduct(v, named);
            return;
        }
        const double q = answer.get("quantity").toNumber();
        // The range is tested before the cast, because converting a double that does not fit an
        // int is undefined. 2.7 becomes 2; a negative number, one above a million or no number at
        // all becomes 0.
        const int quantity = std::isfinite(q) && q >= 0 && q <= 1e6 ? static_cast<int>(q) : 0;
        // The result is built anew with the product and quantity the server named. payResult_
        // follows only when the record belongs to the purchase asked for.
        v.result = std::make_shared<PayResult>(product, quantity);
        if (v.current) payResult_ = v.result;
        purchaseSuccessful(v);
        return;
    }
    purchaseFailed(v, answer);
}

void BillingServiceNative::purchaseSuccessful(Validation& v) {
    // Copied because the consume may end during the call below; release then clears validating_,
    // and v with it, before the report is made.
    PayResultPtr result = v.result;
    result->status = PayResult::STATUS_COMPLETED;
    store().consumePurchase(v.record.productId);  // the lock waits for the consume's end
    BillingProcessor::requestBuyDone(result);
}

void BillingServiceNative::replyForAnotherProduct(Validation& v, const std::string& named) {
    PayResultPtr result = v.result;
    result->status = PayResult::STATUS_FAILED;
    result->message = "The validation reply of " + v.record.productId + " names " +
                      (named.empty() ? std::string("no product") : named);
    // Built from v while it is still valid, since the release that follows destroys the record. No
    // consume happens on this path.
    result->error = errorReply(ERROR_PURCHASE_FAILED, result->message).get("error");
    release("the validation reply names " + (named.empty() ? std::string("no product") : named));
    BillingProcessor::requestBuyFailed(result);
}

void BillingServiceNative::purchaseFailed(Validation& v, const rt::Value& reply) {
    PayResultPtr result = v.result;
    result->status = PayResult::STATUS_FAILED;
    // Without an error in the reply, the result keeps the error value it already had.
    if (reply.isObject() && reply.has("error")) result->error = reply.get("error");
    // From here on only the copied result may be used. The next record may already be under way
    // when the report goes out.
    release();
    // The endpoint can answer with the cancelled code too; it is then reported as dismissed, as in
    // storeRefused.
    if (result->error.isObject() && result->error.get("code").toString() == ERROR_PURCHASE_CANCELLED) {
        result->status = PayResult::STATUS_DISMISSED;
        BillingProcessor::requestBuyDismissed(result);
    } else {
        BillingProcessor::requestBuyFailed(result);
    }
}

// An empty reason marks an ordinary end and logs nothing. The text is written before the reset, as
// it needs the record's product id.
void BillingServiceNative::release(const std::string& why) {
    if (!why.empty() && validating_)
        Debug::warn("BillingServiceNative: " + why + " for " + validating_->record.productId +
                    "; it stays with the store for a later restore");
    if (timeout_ && rt::Runtime::hasCurrent()) rt::Runtime::current().clearTimer(timeout_);
    timeout_ = 0;
    // The lock must be cleared before the next call, whose loop does not run while validating_ is
    // set.
    validating_.reset();
    validatePurchase();
}
