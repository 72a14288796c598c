/*
 * Shows the result of a purchase and owns everything that runs while it is on screen.
 * showSuccess() stores the product, quantity and custom data before the dialog is built, because
 * initialize() works out the credits and VIP points from those fields. initialize() then wires the
 * button, starts the count-up and both skeletal animations, and sends the scenario request.
 * dropContent() is the shared teardown for hiding, rebuilding and destruction, so whatever
 * initialize() starts has to be stopped there too.
 */
#include "view/popups/game/slots/BuyDoneDialogSB.h"

#include <exception>

#include "Framework.h"
#include "GameApi.h"
#include "GameFacade.h"
#include "IFwApplication.h"
#include "engine/classes/Locale.h"
#include "engine/debug/Debug.h"
#include "engine/display/DialogArt.h"
#include "engine/display/sb/SBButton.h"
#include "engine/utils/StringUtils.h"
#include "model/game/slots/ScenarioManager.h"
#include "rt/core/Numeric.h"
#include "rt/scene/Sprite.h"
#include "rt/text/TextField.h"
#include "slots/animation/AnimationParser.h"
#include "slots/utils/TextFieldAnim.h"
#include "view/popups/common/BuyDoneDialog.h"
#include "view/popups/game/slots/SBDialogParts.h"

namespace {}  // namespace

BuyDoneDialogSB::BuyDoneDialogSB(bool flag) : UIContainerSB(flag, QUALIFIED_NAME, true, false, true) {}

// Covers a dialog destroyed without a hide(): the count-up is stopped and the animations leave
// their parents.
BuyDoneDialogSB::~BuyDoneDialogSB() { dropContent(); }

std::string BuyDoneDialogSB::dialogLayoutSB() const { return sbdialog::layout("layout_BuyDoneDialogSB.json"); }

// A missing product takes the player's factor here; amount() has its own check and gives 0 before
// asking.
double BuyDoneDialogSB::vipBonus() const {
    if (currentProduct_ && currentProduct_->group() == Product::TYPE_GROUP_MONEYBOX) return 1;
    return BuyDoneDialog::playerVipFactor();
}

long long BuyDoneDialogSB::amount() const {
    if (!currentProduct_) return 0;
    return BuyDoneDialog::amountOf(currentProduct_->total(), vipBonus(), static_cast<double>(currentQuantity_));
}

void BuyDoneDialogSB::showSuccess(const ProductPtr& product, int quantity, const rt::Value& customData) {
    currentProduct_ = product;
    currentQuantity_ = quantity;
    currentCustomData_ = customData;
    Debug::log("BuyDoneDialogSB - showing the purchase of " + (product ? product->code() : std::string("nothing")));
    // The money box's credits come from the product's data and replace the quantity passed in. A
    // value that yields no integer becomes 0.
    if (product && product->group() == Product::TYPE_GROUP_MONEYBOX) {
        const rt::Value& credits = product->data().get("credits");
        currentQuantity_ = rt::integerOf<long long>(credits.toNumber()).value_or(0);
    }
    // This path bypasses show(), so the modal background is added by hand once initialize() has
    // made the new content.
    if (isShow) {
        // Shown already: the newer purchase replaces the content.
        dropContent();
        destroy();
        initialize();
        if (dialogGpu) dialogGpu->addModalFon();
        return;
    }
    show();
}

// The button and the credits field are required: without either, it returns false before any
// animation or request starts. Both animations are optional.
bool BuyDoneDialogSB::initialize() {
    if (!UIContainerSB::initialize()) return false;
    auto btn = getDialogElement("btn");
    auto credits = std::dynamic_pointer_cast<rt::TextField>(getDialogElement("credits"));
    if (!btn || !credits) return false;
    ok_ = sbdialog::button(btn, alive_, [this] { okAction(); });
    // The start value 0 is set first, then the target text. The count runs 19/15, about 1.27
    // seconds.
    count_ = std::make_unique<TextFieldAnim>(credits, COUNT_SECONDS, 0);
    count_->setTextNumber(0);
    count_->setText(std::to_string(amount()));
    DialogArt::applyText(
        getDialogElement("vip"),
        "+ " + Locale::formatAmount(currentProduct_ ? static_cast<double>(currentProduct_->vipPoints()) : 0) + " VIP");
    DialogArt::applyText(getDialogElement("title"), Locale::T("ThankYouDialog_title"));
    DialogArt::applyText(getDialogElement("desc"), Locale::T("creditsAdded"));
    DialogArt::applyText(getDialogElement("btnTf"), Locale::T("OK"));
    // The caption must not take the touch itself, so that the press goes to the button.
    if (auto label = getDialogElement("btnTf")) label->setTouchable(false);

    auto root = std::dynamic_pointer_cast<rt::Sprite>(MC.gpu);
    auto bg = std::dynamic_pointer_cast<rt::Sprite>(getDialogElement("bg"));
    if (root) {
        // The splash is attached to the dialog's root, while the glow further down goes into the
        // background sprite and is drawn with it.
        splash_ = AnimationParser::getSkeletal(SKELETON, "", root, 1, true);
        if (splash_) {
            std::weak_ptr<bool> alive = alive_;
            // Held weakly, since a listener owning the animation it is registered on would keep it
            // alive in a cycle.
            std::weak_ptr<SkeletalAnimation> weakSplash = splash_;
            splash_->addEventListener(BaseAnimation::COMPLETE, [this, alive, weakSplash](rt::Event&) {
                if (alive.expired()) return;
                // The local pointer keeps the animation alive through its own event while splash_
                // is reset. The comparison ignores a late COMPLETE from the splash of an earlier
                // build, which would otherwise clear the new one.
                auto s = weakSplash.lock();
                if (!s || s != splash_) return;
                s->removeFromParent(true);
                splash_.reset();
            });
            // Centred over the coins of the background.
            splash_->setX(SPLASH_X);
            splash_->setY(SPLASH_Y);
            splash_->playAnimationByName(SPLASH);
            // Played once, so that COMPLETE can remove it; the glow loops until dropContent().
            splash_->setLoop(false);
        }
    }
    if (bg) {
        idle_ = AnimationParser::getSkeletal(SKELETON, "", bg, 1, true);
        if (idle_) {
            idle_->setX(SPLASH_X);
            idle_->setY(SPLASH_Y);
            idle_->playAnimationByName(IDLE);
            idle_->setLoop(true);
        }
    }
    requestScenarios();
    return true;
}

void BuyDoneDialogSB::requestScenarios() {
    std::weak_ptr<bool> alive = alive_;
    // The reply handler uses nothing of the dialog, so an answer arriving after the close is still
    // applied. Null or undefined data leaves the scenarios as they are.
    GameApi::callGame("getActiveScenario", {}, [](const rt::Value& reply) {
        const rt::Value& data = reply.get("data");
        if (data.isNull() || data.isUndefined()) return;
        // A reply that update() rejects with an exception is logged and goes no further; the
        // purchase display does not depend on it.
        try {
            if (ScenarioManager* scenarios = GameFacade::scenarioManager()) scenarios->update(data);
        } catch (const std::exception& e) {
            Debug::warn("BuyDoneDialogSB - the active scenarios were not applied: " + std::string(e.what()));
        }
    });
}

void BuyDoneDialogSB::okAction() {
    Debug::log("BuyDoneDialogSB - OK: the player is read again");
    if (IFwApplication* app = Framework::application()) app->updateUserData();
    hide();
}

// Can run more than once, for example on hide() and again in the destructor, hence the null
// checks. ok_ is disposed but not reset, because its own press may be what led here.
void BuyDoneDialogSB::dropContent() {
    // A count-up still running must not write to the discarded text field.
    if (count_) count_->dispose();
    count_.reset();
    if (ok_) ok_->dispose();
    if (splash_) splash_->removeFromParent(true);
    splash_.reset();
    if (idle_) idle_->removeFromParent(true);
    idle_.reset();
}

void BuyDoneDialogSB::hide(bool fromPopupManager) {
    UIContainerSB::hide(fromPopupManager);
    dropContent();
}
