/*
 * Gives the offer windows their common life cycle, lookup of parts by name, and purchase path.
 * initialize() lets the base build the window, calls the subclass's setUp() and then matches the
 * coloured twins of labels; showing may start the timer that arms the close button, and hiding
 * stops it. A purchase runs through events: buyDirect() reloads the player, continues on the
 * update event, and hands the bought product to onPurchaseDone(). Two tokens hold the event
 * listeners, and the callbacks keep only weak pointers to the window.
 */
#include "view/popups/promos/OfferPromo.h"

#include <cctype>
#include <cmath>

#include "controller/kassa/EconomyLinks.h"
#include "controller/kassa/KassaController.h"
#include "engine//billing/BillingProcessor.h"
#include "engine/billing/DepositsList.h"
#include "engine/billing/ProductFactory.h"
#include "engine/billing/ProductPack.h"
#include "engine/debug/Debug.h"
#include "engine/display/DialogArt.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/managers/MouseManager.h"
#include "engine/mobile/Statistic.h"
#include "engine/transport/HttpChecker.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/Sprite.h"
#include "rt/vector/TextField.h"

OfferPromo::OfferPromo(bool flag, std::string qualifiedName, std::vector<std::string> symbols)
    : PromoPopup(flag, std::move(qualifiedName)) {
    // sourceClasses is inherited, so it can only be assigned in the body, not in the initialiser
    // list.
    sourceClasses = std::move(symbols);
}

// The listener callbacks hold weak pointers and would do nothing for a dead window, but they would
// stay registered if they were not removed here.
OfferPromo::~OfferPromo() {
    cancelArming();
    stopListeningForCompletion();
    stopWaitingForUser();
}

// The order matters: setUp() finds its parts through MC.list, so the base goes first, and the
// twins are copied last to pick up text that setUp() wrote straight to a field. Text changed later
// reaches a twin only through setLabel().
void OfferPromo::initialize(const rt::vector::DisplayObjectPtr& mc,
                            const std::shared_ptr<rt::vector::Container>& customSprite) {
    PromoPopup::initialize(mc, customSprite);
    setUp();
    copyColorTwins(MC.list);
}

// Walks the whole tree, but looks for a twin's partner only among the children of the same
// container.
void OfferPromo::copyColorTwins(const rt::vector::DisplayObjectPtr& in) const {
    auto* c = dynamic_cast<rt::vector::Container*>(in.get());
    if (!c) return;
    static const std::string suffix = "Color";
    for (int i = 0; i < c->numChildren(); ++i) {
        const auto& child = c->getChildAt(i);
        const std::string& name = child->name();
        auto twin = std::dynamic_pointer_cast<rt::vector::TextField>(child);
        // The name must be longer than the suffix, so a field called just "Color" is left alone.
        // For "titleColor" the last five characters match, and "title" is the partner looked up.
        if (twin && name.size() > suffix.size() &&
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
            auto label = std::dynamic_pointer_cast<rt::vector::TextField>(
                c->getChildByName(name.substr(0, name.size() - suffix.size())));
            if (label) twin->setText(label->text());
        }
        copyColorTwins(child);
    }
}

void OfferPromo::onShowFunction() {
    PromoPopup::onShowFunction();
    Debug::log("OfferPromo - " + INSTANCE_NAME + " shown");
    if (armsClosedButton) armClosedButton();
}

// Stops a pending arming, so a window hidden within the first second and shown again starts a full
// wait anew.
void OfferPromo::hide(bool fromPopupManager) {
    cancelArming();
    PromoPopup::hide(fromPopupManager);
}

void OfferPromo::armClosedButton() {
    std::weak_ptr<UIContainer> weak = weak_from_this();
    armTimer_.once(CLOSE_ARMING_MS, [weak] {
        auto self = std::static_pointer_cast<OfferPromo>(weak.lock());
        if (!self || !self->isVisible()) return;
        Debug::log("OfferPromo - " + self->INSTANCE_NAME + ": its close button is armed");
        // The look is built anew at each show, so the handler goes with it.
        self->onPress("btnClosed", [weak] {
            if (auto s = std::static_pointer_cast<OfferPromo>(weak.lock())) {
                Debug::log("OfferPromo - " + s->INSTANCE_NAME + " closed");
                s->hide();
            }
        });
    });
}

// Called from both hide() and the destructor, so it must cope with a timer that was never started.
void OfferPromo::cancelArming() { armTimer_.stop(); }

rt::vector::DisplayObjectPtr OfferPromo::find(const rt::vector::DisplayObjectPtr& in, const std::string& name) {
    return DialogArt::find(in, name);
}

rt::vector::DisplayObjectPtr OfferPromo::part(const std::string& name) const { return find(MC.list, name); }

void OfferPromo::setLabel(const std::string& name, const std::string& text) const {
    for (const std::string& n : {name, name + "Color"}) DialogArt::setText(part(n), text);
}

void OfferPromo::showPart(const std::string& name, bool visible) const { DialogArt::show(part(name), visible); }

// A missing child is skipped silently. The button's listener owns the handler and the window holds
// the button, so a handler must not capture a shared_ptr to its window: the two would keep each
// other alive.
void OfferPromo::onPress(const std::string& name, std::function<void()> handler, bool standard) {
    auto button = part(name);
    if (!button) return;
    if (auto* s = dynamic_cast<rt::vector::Sprite*>(button.get())) s->setButtonMode(true);
    if (standard) MouseManager::addDefaultMouseListenersForButton(button, {rt::vector::MouseEvent::CLICK});
    button->addEventListener(rt::vector::MouseEvent::CLICK, [handler = std::move(handler)](rt::Event&) { handler(); });
}

// Switches off the named objects only; whatever they contain still takes presses.
void OfferPromo::passPresses(std::initializer_list<const char*> names) const {
    for (const char* n : names)
        if (auto* t = dynamic_cast<rt::vector::InteractiveObject*>(part(n).get())) t->setMouseEnabled(false);
}

// A product that is not a pack changes nothing. With the prefix "txt", an item of type "coins"
// goes to "txtCoins"; if two items share a type, the later total replaces the earlier one.
void OfferPromo::showContents(const ProductPtr& pack, const std::string& prefix) const {
    auto* p = dynamic_cast<ProductPack*>(pack.get());
    if (!p) return;
    for (const auto& item : p->products()) {
        std::string type = item->type();
        if (type.empty()) continue;
        // The cast to unsigned char is required: std::toupper is undefined for negative values
        // other than EOF.
        type[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(type[0])));
        setLabel(prefix + type, std::to_string(item->total()));
    }
}

// Fractions are cut off, and zero, negative or NaN input gives "00" three times. 90061.9 becomes
// 90061 and gives "25", "01", "01"; from 100 hours on, the first text has three digits.
std::vector<std::string> OfferPromo::countdown(double secondsLeft) {
    const long long left = secondsLeft > 0 ? static_cast<long long>(secondsLeft) : 0;
    auto two = [](long long v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    return {two(left / 3600), two(left / 60 % 60), two(left % 60)};
}

std::string OfferPromo::plainNumber(double n) {
    if (!std::isfinite(n)) return "";
    return rt::Value(n).toString();
}

std::string OfferPromo::priceText(const Product& product, bool old, bool dollarSign) {
    const double p = old ? product.priceOld() : product.price();
    return (dollarSign && product.currency() == "USD" ? "$" : "") + plainNumber(p);
}

// Returns null when the record holds no product object or the factory cannot make its type, so
// callers have to be ready for null.
ProductPtr OfferPromo::productOfResult(const rt::Value& record) {
    const rt::Value p = record.isObject() ? record["product"] : rt::Value();
    if (!p.isObject()) return nullptr;
    const std::string code = p["code"].toString();
    if (ProductPtr known = DepositsList::getProductByCode(code)) return known;
    ProductPtr made = ProductFactory::makeKind(p["type"].toString());
    if (!made) return nullptr;
    made->parseData(p);
    return made;
}

bool OfferPromo::online() { return HttpChecker::connectionAvailable(); }

// Only one wait is kept: a new call drops the one before it, along with its action.
void OfferPromo::onceUserUpdated(std::function<void()> then) {
    stopWaitingForUser();
    std::weak_ptr<UIContainer> weak = weak_from_this();
    userToken_ = EventDispatcherFW::addEventListener(FwEventType::USER_DATA_UPDATED,
                                                     [weak, then = std::move(then)](const FwEvent& e) {
                                                         // Removed before the window is looked up, so the
                                                         // listener goes away even when the window no longer
                                                         // exists.
                                                         e.removeCurrentListener();
                                                         auto self = std::static_pointer_cast<OfferPromo>(weak.lock());
                                                         if (!self) return;
                                                         // Cleared before then() runs, so that an action
                                                         // which starts a new wait does not have its fresh
                                                         // token wiped afterwards.
                                                         self->userToken_ = EventToken();
                                                         then();
                                                     });
}

void OfferPromo::stopWaitingForUser() { EventDispatcherFW::stopListening(FwEventType::USER_DATA_UPDATED, userToken_); }

void OfferPromo::buyDirect(const ProductPtr& product, const std::string& busyAction) {
    if (!product) return;
    EconomyLinks::get().showBusy(busyAction);
    std::weak_ptr<UIContainer> weak = weak_from_this();
    // The wait is registered before reloadUser() is called below, so the update cannot arrive
    // unheard.
    onceUserUpdated([weak, product, busyAction] {
        auto self = std::static_pointer_cast<OfferPromo>(weak.lock());
        if (!self) return;
        EconomyLinks::get().hideBusy(busyAction);
        // Listening starts before the request goes out, so even an immediate result is caught.
        self->listenForCompletion();
        Statistic::setDepositRequestElementCode(ENTRY_POINT);
        BillingProcessor::requestBuy(product, 1);
    });
    KassaController::reloadUser();
}

void OfferPromo::listenForCompletion() {
    // Repeated purchases share one listener; a second one would report each result twice.
    if (completeToken_) return;
    std::weak_ptr<UIContainer> weak = weak_from_this();
    completeToken_ =
        EventDispatcherFW::addEventListener(FwEventType::BILLING_REQUEST_BUY_DONE, [weak](const FwEvent& e) {
            if (auto self = std::static_pointer_cast<OfferPromo>(weak.lock()))
                self->onPurchaseDone(productOfResult(e.data));
        });
}

void OfferPromo::stopListeningForCompletion() {
    EventDispatcherFW::stopListening(FwEventType::BILLING_REQUEST_BUY_DONE, completeToken_);
}
