/*
 * Runs three offers whose buttons lead to the cashier or to another promotion. Each setUp binds
 * the window's buttons, the buy handlers start listening for a finished purchase before the
 * cashier opens, and onPurchaseDone then closes the window. The double pack also keeps a time
 * window in isStarted and isCompleted_, measured against the user's promosHistory, and answers
 * through isActive whether a product gets the double value now. The boosters offer additionally
 * hears purchases paid with coins, which arrive as an event of their own.
 */
#include "view/popups/promos/BoosterOffers.h"

#include <cmath>

#include "ApplicationLinks.h"
#include "Framework.h"
#include "controller/kassa/KassaController.h"
#include "engine/classes/Locale.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/mobile/Statistic.h"
#include "engine/promo/PromoManager.h"
#include "engine/user/User.h"
#include "engine/utils/StringUtils.h"
#include "engine/utils/Time.h"
#include "model/common/Settings.h"
#include "model/promos/PromoData.h"
#include "rt/vector/MovieClip.h"
#include "rt/vector/TextField.h"
#include "view/popups/promos/PromoClasses.h"

// Each promotion class of this file joins the scheduler's classes (PromoClasses).
namespace {
const PromoClasses::Join joinBuyDoublePackPromo{"BuyDoublePackPromo", &promoInstanceOf<BuyDoublePackPromo>};
const PromoClasses::Join joinBuyBoostersPromo{"BuyBoostersPromo", &promoInstanceOf<BuyBoostersPromo>};
const PromoClasses::Join joinDoubleCreditsAndUnlimitedBoostersPromo{
    "DoubleCreditsAndUnlimitedBoostersPromo", &promoInstanceOf<DoubleCreditsAndUnlimitedBoostersPromo>};
}  // namespace

namespace {

// Takes the part after the last "::", so "view.popups.promos::BuyBoostersPromo" gives
// "Promos_dialog_BuyBoostersPromo". The name must contain "::", since the result of rfind is used
// unchecked.
std::string symbolOf(const std::string& qualifiedName) {
    return "Promos_dialog_" + qualifiedName.substr(qualifiedName.rfind("::") + 2);
}
}  // namespace

void openCashierForPromo(const std::string& tab) {
    ApplicationLinks::get().cashier.updateKassa(tab);
    Statistic::registerDepositRequestElementCode(OfferPromo::ENTRY_POINT);
}

// ---- the double pack ----

BuyDoublePackPromo::BuyDoublePackPromo(bool flag) : DialogOf(flag, QUALIFIED_NAME, {symbolOf(QUALIFIED_NAME)}) {
    armsClosedButton = true;
}

// Drops the billing listeners along with the window, as they would otherwise stay registered after
// it is gone.
BuyDoublePackPromo::~BuyDoublePackPromo() { stopBuying(); }

// On false the output is left unwritten, so callers must test the result before reading it.
bool BuyDoublePackPromo::sinceLastShow(double& seconds) const {
    const rt::Value history = Framework::user().get("promosHistory");
    if (!history.isObject() || !history.has(CODE)) return false;
    // The server clock; the device clock stands in while it reads 0.
    const double now = std::floor(Time::serverUnixTime());
    // The subtraction yields seconds only because both values are Unix times in seconds.
    seconds = now - history[CODE]["last_showed_date"].toNumber();
    return true;
}

// Refuses while the offer is running or finished, and while the last show is still recent. With an
// active_interval of 3600, a show 1800 seconds ago refuses and one 3600 seconds ago allows; no
// history entry allows at once.
bool BuyDoublePackPromo::isConditionsFulfilled(const std::string&) {
    if (isStarted || isCompleted_) return false;
    double since = 0;
    if (!sinceLastShow(since)) return true;
    return !(since < _promoData->active_interval);
}

void BuyDoublePackPromo::showPromo() {
    // Checked again here so that a direct call cannot restart a running offer.
    if (!isConditionsFulfilled("")) return;
    isStarted = true;
    isCompleted_ = false;
    OfferPromo::showPromo();
}

// Accepts the setting in two forms. Array items must equal the type exactly, while text is split
// at commas and trimmed, so "boosters, credits" matches "credits". A missing record or setting
// matches nothing.
bool BuyDoublePackPromo::typesList(const std::string& type) const {
    if (!_promoData || !_promoData->hasCustomSetting("types")) return false;
    const rt::Value types = _promoData->getCustomSetting("types");
    if (types.isArray()) {
        for (size_t i = 0; i < types.size(); ++i)
            if (types[i].toString() == type) return true;
        return false;
    }
    for (const auto& t : StringUtils::split(types.toString(), ','))
        if (StringUtils::trim(t) == type) return true;
    return false;
}

bool BuyDoublePackPromo::isAvailableFor(const std::string& type, const std::string& group) const {
    return typesList(type) && (group.empty() || group == "kassa");
}

// Not const because asking can end the offer: the first question after the interval sets
// isCompleted_, and later ones stop at the first test. With an interval of 3600, 3600 seconds
// still counts as active and 3601 does not.
bool BuyDoublePackPromo::active(const std::string& type, const std::string& group) {
    if (!isStarted || isCompleted_) return false;
    if (!isAvailableFor(type, group)) return false;
    double since = 0;
    // Without a history entry there is no start to measure from, so a started offer counts as
    // active.
    if (!sinceLastShow(since)) return true;
    if (since > _promoData->active_interval) {
        isCompleted_ = true;
        return false;
    }
    return true;
}

bool BuyDoublePackPromo::isActive(const Product& product) { return active(product.type(), product.group()); }

bool BuyDoublePackPromo::isActive(const rt::Value& record) {
    const rt::Value group = record["group"];
    // A record without a group is read as the empty group, which isAvailableFor accepts.
    return active(record["type"].toString(), group.isNil() ? std::string() : group.toString());
}

void BuyDoublePackPromo::onPromoFinish() {
    isCompleted_ = true;
    EventDispatcherFW::dispatchEventWith(FwEventType::BUY_DOUBLE_PACK_PROMO_FINISH);
}

void BuyDoublePackPromo::setUp() {
    passPresses({"txt2xMore", "txtHello", "txtBuy", "txtBuyColor", "txtToAllPosition", "txtToAllPositionColor",
                 "redeemNow", "onlyNow"});
    if (auto onlyNow = part("onlyNow")) {
        // The caption exists as two text fields, and both must get the same text.
        for (const char* name : {"txt", "txtColor"})
            if (auto t = std::dynamic_pointer_cast<rt::vector::TextField>(find(onlyNow, name)))
                t->setText(Locale::T("now_only"));
    }
    User& user = Framework::user();
    const std::string name = user.gameNickname().empty() ? user.firstName() : user.gameNickname();
    setLabel("txtHello", Locale::TEx("helloUser", name));
    setLabel("txtBuy", Locale::T("txtBuyGet"));
    setLabel("txtToAllPosition", Locale::T("txtAllPosition"));
    // The handler holds only a weak pointer, so the button does not keep its own window alive, and
    // a press after the window is gone does nothing.
    std::weak_ptr<UIContainer> weak = weak_from_this();
    onPress("btnGoShop", [weak] {
        if (auto self = std::static_pointer_cast<BuyDoublePackPromo>(weak.lock())) self->goShop();
    });
}

// Waits for fresh user data before opening the cashier. The callback is registered before
// reloadUser, so an update that comes quickly is not missed.
void BuyDoublePackPromo::goShop() {
    std::weak_ptr<UIContainer> weak = weak_from_this();
    onceUserUpdated([weak] {
        auto self = std::static_pointer_cast<BuyDoublePackPromo>(weak.lock());
        if (!self) return;
        self->listenForCompletion();
        for (auto* token : {&self->failedToken_, &self->dismissedToken_}) {
            const std::string_view type = token == &self->failedToken_ ? FwEventType::BILLING_REQUEST_BUY_FAILED
                                                                       : FwEventType::BILLING_REQUEST_BUY_DISMISSED;
            // A second press finds the token set and does not register the same listener twice.
            if (*token) continue;
            *token = EventDispatcherFW::addEventListener(type, [weak](const FwEvent&) {
                if (auto s = std::static_pointer_cast<BuyDoublePackPromo>(weak.lock())) s->stopBuying();
            });
        }
        self->startedBuying = true;
        openCashierForPromo(TAB);
    });
    KassaController::reloadUser();
}

// Undoes everything goShop started. It is reached from the destructor, a failed or dismissed
// purchase and a finished one, so it must work when nothing was started.
void BuyDoublePackPromo::stopBuying() {
    startedBuying = false;
    stopListeningForCompletion();
    EventDispatcherFW::stopListening(FwEventType::BILLING_REQUEST_BUY_FAILED, failedToken_);
    EventDispatcherFW::stopListening(FwEventType::BILLING_REQUEST_BUY_DISMISSED, dismissedToken_);
}

void BuyDoublePackPromo::onPurchaseDone(const ProductPtr& bought) {
    if (!bought) return;
    // Any real product closes the window and ends the listening, but only a type the record lists
    // completes the offer.
    hide();
    stopBuying();
    if (!typesList(bought->type())) return;
    isCompleted_ = true;
    PromoManager::setPromoAsCompleted(CODE, {}, bought->record());
}

// ---- boosters ----

BuyBoostersPromo::BuyBoostersPromo(bool flag) : DialogOf(flag, QUALIFIED_NAME, {symbolOf(QUALIFIED_NAME)}) {
    armsClosedButton = true;
}

BuyBoostersPromo::~BuyBoostersPromo() { stopListening(); }

int BuyBoostersPromo::boostersLimit() const {
    if (!_promoData || !_promoData->hasCustomSetting("maxBoostersCount")) return DEFAULT_LIMIT;
    const rt::Value v = _promoData->getCustomSetting("maxBoostersCount");
    // A value that is neither a number nor text counts as 0.
    const double n = v.isNumber() || v.isString() ? v.toNumber() : 0;
    // The range test comes before the cast because converting a double that does not fit an int is
    // undefined. "12.7" gives 12, while NaN or 2e9 gives 0.
    if (!std::isfinite(n) || std::fabs(n) > 1e9) return 0;
    return static_cast<int>(std::trunc(n));
}

bool BuyBoostersPromo::isConditionsFulfilled(const std::string&) {
    // The limit itself is excluded: with the default of 10, a player with 9 boosters sees the
    // offer and one with 10 does not.
    return Framework::user().powerUpsCount() < boostersLimit();
}

void BuyBoostersPromo::setUp() {
    passPresses({"txtBuyNow", "txtAskForBoosters", "icon_booster", "icon_social"});
    const std::string network = Settings::NETWORK();
    if (network == "gst") showPart("icon_social", false);
    if (network == "fb")
        if (auto* icon = dynamic_cast<rt::vector::MovieClip*>(part("icon_social").get())) icon->gotoAndStop("fb");
    std::weak_ptr<UIContainer> weak = weak_from_this();
    onPress("btnBuy", [weak] {
        if (auto self = std::static_pointer_cast<BuyBoostersPromo>(weak.lock())) self->buy();
    });
    onPress("btnAsk", [weak] {
        if (auto self = std::static_pointer_cast<BuyBoostersPromo>(weak.lock())) self->ask();
    });
}

void BuyBoostersPromo::buy() {
    // Listeners from an earlier press may still be waiting, so they are added only once, while the
    // cashier opens on every press.
    if (!listening()) {
        listenForCompletion();
        std::weak_ptr<UIContainer> weak = weak_from_this();
        coinsToken_ =
            EventDispatcherFW::addEventListener(FwEventType::BUY_BOOSTERS_BY_COINS_DONE, [weak](const FwEvent& e) {
                if (auto self = std::static_pointer_cast<BuyBoostersPromo>(weak.lock()))
                    self->onPurchaseDone(productOfResult(e.data));
            });
    }
    openCashierForPromo("boosters");
}

void BuyBoostersPromo::ask() {
    // ASK_CODE is the code of AskForBoostersPromo, which takes over from this window.
    PromoManager::showPromoPopup(ASK_CODE);
    hide();
}

void BuyBoostersPromo::stopListening() {
    stopListeningForCompletion();
    EventDispatcherFW::stopListening(FwEventType::BUY_BOOSTERS_BY_COINS_DONE, coinsToken_);
}

// Every reported purchase hides the window, but a null or a product of another type returns before
// stopListening, so this method leaves the listeners for a later booster purchase.
void BuyBoostersPromo::onPurchaseDone(const ProductPtr& bought) {
    hide();
    if (!bought || bought->type() != Product::TYPE_BOOSTERS) return;
    PromoManager::setPromoAsCompleted(CODE, {}, bought->record());
    stopListening();
}

// ---- double credits and unlimited boosters ----

DoubleCreditsAndUnlimitedBoostersPromo::DoubleCreditsAndUnlimitedBoostersPromo(bool flag)
    : DialogOf(flag, QUALIFIED_NAME, {symbolOf(QUALIFIED_NAME)}) {}

void DoubleCreditsAndUnlimitedBoostersPromo::setUp() {
    passPresses({"txtBuy", "txtBuyColor"});
    std::weak_ptr<UIContainer> weak = weak_from_this();
    onPress(
        "btnBuy",
        [weak] {
            auto self = std::static_pointer_cast<DoubleCreditsAndUnlimitedBoostersPromo>(weak.lock());
            if (!self) return;
            self->listenForCompletion();
            openCashierForPromo(Product::TYPE_CREDITS);
        },
        false);
}

// The bought product is not examined: whatever purchase is reported ends the listening and closes
// the window.
void DoubleCreditsAndUnlimitedBoostersPromo::onPurchaseDone(const ProductPtr&) {
    stopListeningForCompletion();
    hide();
}
