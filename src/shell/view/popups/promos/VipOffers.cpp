/*
 * Runs three offer windows, each selling one product that DepositsList finds by its code. The
 * life-time and VIP packs go straight to KassaController::buyProduct, while FacebookOwnPromo
 * reloads the user first and requests its purchase once the user is updated. LifeTimePromo and
 * FacebookOwnPromo handle the finished purchase in onPurchaseDone and report completion only for
 * their own product. LifeTimePromo also follows its record's timer tick for as long as it exists,
 * which drives both the lobby bar and the countdown.
 */
#include "view/popups/promos/VipOffers.h"

#include "Framework.h"
#include "controller/kassa/KassaController.h"
#include "engine/billing/BillingProcessor.h"
#include "engine/billing/DepositsList.h"
#include "engine/classes/Locale.h"
#include "engine/managers/PopupManager.h"
#include "engine/promo/PromoManager.h"
#include "engine/user/User.h"
#include "engine/utils/StringUtils.h"
#include "model/game/slots/vips/VipsModel.h"
#include "model/promos/PromoData.h"
#include "rt/vector/TextField.h"
#include "view/gui/lobby/StatusBarLobby.h"
#include "view/popups/promos/PromoClasses.h"
#include "view/popups/system/Message.h"

// Each promotion class of this file joins the scheduler's classes (PromoClasses).
namespace {
const PromoClasses::Join joinLifeTimePromo{"LifeTimePromo", &promoInstanceOf<LifeTimePromo>};
const PromoClasses::Join joinVipBecomePromo{"VipBecomePromo", &promoInstanceOf<VipBecomePromo>};
const PromoClasses::Join joinFacebookOwnPromo{"FacebookOwnPromo", &promoInstanceOf<FacebookOwnPromo>};
}  // namespace

namespace {

void updateCreditBtns(const std::string& status) {
    if (StatusBarLobby::exists()) StatusBarLobby::getInstance()->updateCreditBtns(status);
}
}  // namespace

// The listener captures a raw this and is registered with this as its owner, which the destructor
// uses to remove it. Without that removal a later tick would call into a destroyed window.
LifeTimePromo::LifeTimePromo(bool flag) : DialogOf(flag, QUALIFIED_NAME, {"Promos_dialog_LifeTimePromo"}) {
    _promoData->events().addEventListener(
        PromoData::EVENT_TIMER_TICK, [this](const FwEvent&) { updateTimer(); }, this);
}

void LifeTimePromo::afterConstruction() {
    OfferPromo::afterConstruction();
    // From the instance's creation on, also while the window is closed.
    listenForCompletion();
}

LifeTimePromo::~LifeTimePromo() {
    if (_promoData) _promoData->events().removeEventListeners(this);
}

bool LifeTimePromo::canShow() const {
    using D = PromoData;
    const std::vector<unsigned> bits = {
        D::CONDITION_CUSTOM,        D::CONDITION_WEEKDAYS,        D::CONDITION_LEVEL,          D::CONDITION_AUDIENCE,
        D::CONDITION_COMPATIBILITY, D::CONDITION_DONT_SHOW_AGAIN, D::CONDITION_COMPLETE_COUNT, D::CONDITION_PERIODIC};
    // The place is passed empty because the place condition is not among the bits. The time test
    // is separate: with time_left at 0 the result is false even when all the bits hold.
    return PromoManager::isPromoCanShow(CODE, "", bits) && _promoData && _promoData->time_left > 0;
}

void LifeTimePromo::setUp() {
    passPresses({"btnTf"});
    std::weak_ptr<UIContainer> weak = weak_from_this();
    onPress("btn", [weak] {
        auto self = std::static_pointer_cast<LifeTimePromo>(weak.lock());
        // The product is read at the time of the press, so the button sells what the latest setUp
        // found.
        if (!self || !self->product_) return;
        if (!Message::onlineOrSay()) return;
        KassaController::buyProduct(self->product_);
    });
    product_ = DepositsList::getProductByCode(PRODUCT);
    // Without the pack the window names no price and sells nothing.
    showPart("btn", product_ != nullptr);
    showPart("btnTf", product_ != nullptr);
    if (product_) {
        setLabel("vip1", Locale::TEx("LifeTimePromoVip1", product_->vipPoints()));
        setLabel("vip2Value", std::to_string(product_->deferredCredits()));
        setLabel("btnTf", plainNumber(product_->price()));
        setLabel("txtAllAbove", Locale::T("ABOVE_VALUES") + product_->currency());
    }
    // Fills the timer texts now instead of leaving them until the next tick.
    updateTimer();
}

// The bar is updated before the tests of the record and the window, so it follows canShow while
// the window is closed too. On the tick that finds time_left at 0, canShow is false, the bar gets
// "" and a visible window hides.
void LifeTimePromo::updateTimer() {
    updateCreditBtns(canShow() ? StatusBarLobby::NOT_PAYER : "");
    if (!_promoData) return;
    if (_promoData->time_left > 0) {
        // Without its parts list the window has no timer texts to fill.
        if (!MC.list) return;
        const auto hms = countdown(_promoData->time_left);
        setLabel("timerH", hms[0]);
        setLabel("timerM", hms[1]);
        setLabel("timerS", hms[2]);
        return;
    }
    if (isVisible()) hide();
}

void LifeTimePromo::onPurchaseDone(const ProductPtr& bought) {
    // Another product's purchase leaves the window open and the listener in place, so the pack can
    // still complete the offer later.
    if (!bought || bought->code() != PRODUCT) return;
    hide();
    stopListeningForCompletion();
    // Once the server has answered, the bar shows what the player's own payer status gives.
    PromoManager::setPromoAsCompleted(CODE, HttpCallback([](const rt::Value&) { updateCreditBtns(""); }),
                                      bought->record());
}

VipBecomePromo::VipBecomePromo(bool flag) : DialogOf(flag, QUALIFIED_NAME, {"Promos_dialog_VipBecomePromo"}) {}

bool VipBecomePromo::isConditionsFulfilled(const std::string&) { return Framework::user().vipStatus() == 1; }

void VipBecomePromo::setUp() {
    passPresses({"btnTf"});
    std::weak_ptr<UIContainer> weak = weak_from_this();
    onPress("infoBtn", [] { PopupManager::showPopup(VIP_DIALOG); });
    product_ = DepositsList::getProductByCode(PRODUCT);
    const VipVO* vip = VipsModel::getInstance().getVip(2);
    if (vip) {
        setLabel("tf1", "+" + std::to_string(vip->dailyBonus()) + "%");
        setLabel("tf3", "+" + std::to_string(vip->purchaseBonus()) + "%");
    }
    // Without the pack, or without the status it leads to, the window sells nothing.
    const bool sells = product_ && vip;
    showPart("btn", sells);
    showPart("btnTf", sells);
    if (!product_) return;
    setLabel("tf5", "+" + Locale::formatAmount(product_->amount()));
    setLabel("tf7", Locale::TEx("vipBecome7", plainNumber(product_->price())));
    setLabel("txtAllAbove", Locale::T("ABOVE_VALUES") + product_->currency());
    if (!sells) return;
    onPress("btn", [weak] {
        auto self = std::static_pointer_cast<VipBecomePromo>(weak.lock());
        if (!self || !self->product_) return;
        if (!Message::onlineOrSay()) return;
        KassaController::buyProduct(self->product_);
        // The window closes as soon as the purchase is started, whatever its result; LifeTimePromo
        // instead stays open until its pack is bought.
        self->hide();
    });
}

FacebookOwnPromo::FacebookOwnPromo(bool flag) : DialogOf(flag, QUALIFIED_NAME, {"Promos_dialog_FacebookOwnPromo"}) {
    armsClosedButton = true;
}

// A passed check also stores the pack in specialProduct_, which setUp and claim rely on: until
// then setUp shows no contents and claim returns at once.
bool FacebookOwnPromo::isConditionsFulfilled(const std::string&) {
    if (Framework::user().get("isEligiblePromo").toNumber() != 1) return false;
    ProductPtr p = DepositsList::getProductByCode(PRODUCT);
    if (!p || p->type() != Product::TYPE_PACK) return false;
    specialProduct_ = p;
    return true;
}

void FacebookOwnPromo::setUp() {
    std::weak_ptr<UIContainer> weak = weak_from_this();
    onPress("btnClaim", [weak] {
        if (auto self = std::static_pointer_cast<FacebookOwnPromo>(weak.lock())) self->claim();
    });
    passPresses({"txtClaim"});
    if (specialProduct_) showContents(specialProduct_, "count");
}

// The callback is registered before reloadUser is called, so the update that the reload brings
// cannot be missed. Listening for completion starts just before the purchase request, not when the
// window opens.
void FacebookOwnPromo::claim() {
    if (!specialProduct_) return;
    std::weak_ptr<UIContainer> weak = weak_from_this();
    onceUserUpdated([weak] {
        auto self = std::static_pointer_cast<FacebookOwnPromo>(weak.lock());
        if (!self) return;
        self->listenForCompletion();
        BillingProcessor::requestPromo(self->specialProduct_, 1);
    });
    KassaController::reloadUser();
}

// Any finished purchase closes the window and ends the listening, even a null one. Completion is
// reported only when the product's code is PRODUCT.
void FacebookOwnPromo::onPurchaseDone(const ProductPtr& bought) {
    hide();
    // The flag goes with the listener, so a later claim listens again.
    stopListeningForCompletion();
    if (bought && bought->code() == PRODUCT) PromoManager::setPromoAsCompleted(CODE, {}, bought->record());
}

void FacebookOwnPromo::onSelectDontShowAgain() { PromoManager::setPromoDontShowAgain(CODE); }
