/*
 * Presents the daily bonus, collects it on a claim and offers to share it. Opening goes in two
 * steps: the texts are written and the figures hidden first, then the figures are shown with their
 * entry animation. A claim starts two independent paths, the flying coins, whose end closes the
 * dialog, and the collection, whose answer arrives as an event. As either can finish first, the
 * share tick is saved at the click and the answer works from that copy. Listeners hold the dialog
 * weakly, so none of them keeps it alive.
 */
#include "view/popups/common/DailyBonus.h"

#include "Framework.h"
#include "SocialNetwork.h"
#include "engine/classes/Locale.h"
#include "engine/display/DialogArt.h"
#include "engine/events/ApplicationEventType.h"
#include "engine/managers/MouseManager.h"
#include "engine/promo/PromoManager.h"
#include "engine/social/SocialNetworkEvents.h"
#include "engine/user/User.h"
#include "model/common/TimeBonusDaily.h"
#include "rt/time/Easing.h"
#include "rt/tween/Tweens.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/Sprite.h"
#include "rt/vector/TextField.h"
#include "view/gui/common/FlyCoins.h"
#include "view/gui/lobby/Lobby.h"
#include "view/popups/common/BonusDialogsLinks.h"

namespace {
// Looks through the whole look, as the names sit at different depths.

std::string plain(double n) { return Locale::formatAmount(std::trunc(n)); }
}  // namespace

DailyBonus::DailyBonus(bool flag) : DialogOf(flag, QUALIFIED_NAME) {}

// The event listener is registered with the dispatcher, not with this object, so it has to be
// taken off here if no answer came.
DailyBonus::~DailyBonus() { stopListening(); }

rt::vector::DisplayObjectPtr DailyBonus::find(const char* name) const { return DialogArt::find(MC.list, name); }

void DailyBonus::initialize(const rt::vector::DisplayObjectPtr& mc,
                            const std::shared_ptr<rt::vector::Container>& custom) {
    PopupDisplayList::initialize(mc, custom);
    if (!MC.list) return;
    std::weak_ptr<UIContainer> weak = weak_from_this();
    if (auto claim = find("btnClaim")) {
        MouseManager::addDefaultMouseListenersForButton(claim, {rt::vector::MouseEvent::CLICK});
        claim->addEventListener(rt::vector::MouseEvent::CLICK, [weak](rt::Event&) {
            if (auto self = std::static_pointer_cast<DailyBonus>(weak.lock())) self->onBtnClaimClick();
        });
    }
    if (auto box = find("dsaCheckbox")) {
        if (auto s = std::dynamic_pointer_cast<rt::vector::Sprite>(box)) {
            s->setButtonMode(true);
            s->setUseHandCursor(true);
        }
        // Sharing starts switched off; the player has to tick the box.
        if (auto mark = DialogArt::find(box, "check")) mark->setVisible(false);
        box->addEventListener(rt::vector::MouseEvent::CLICK, [weak](rt::Event&) {
            if (auto self = std::static_pointer_cast<DailyBonus>(weak.lock())) self->toggleCheckbox();
        });
    }
    if (SocialNetwork::isFacebook())
        for (const char* name : {"txtShare", "txtShareColor"})
            DialogArt::applyText(find(name), Locale::T("PostToFacebook"));
}

void DailyBonus::toggleCheckbox() {
    if (auto mark = DialogArt::find(find("dsaCheckbox"), "check")) mark->setVisible(!mark->visible());
}

void DailyBonus::show(bool fromPopupManager) {
    PopupDisplayList::show(fromPopupManager);
    // Runs after the base class has shown the dialog and before the entry animation of
    // `onShowFunction`.
    beforeShow();
}

void DailyBonus::beforeShow() {
    if (!MC.list) return;
    TimeBonusDaily& bonus = TimeBonusDaily::getInstance();
    const double level = bonus.amount(), collections = bonus.collectionBonus();
    const std::string name = Framework::user().firstName();
    // Without a first name the greeting fields keep the text they already have.
    if (!name.empty())
        for (const char* t : {"thankYouText", "thankYouTextColor"})
            DialogArt::applyText(find(t), name + ", " + Locale::T("thankYouForYourComingBack"));
    // Amounts are cut to whole numbers before formatting, not rounded: 99.9 shows as 99.
    for (const char* t : {"txtDailyBonus", "txtDailyBonusColor"}) DialogArt::applyText(find(t), plain(level));
    for (const char* t : {"txtCollectionsBonus", "txtCollectionsBonusColor"})
        DialogArt::applyText(find(t), plain(collections));
    // The two parts are added first and the sum is cut afterwards, so 100.5 and 50.5 show 151.
    DialogArt::applyText(find("txtTotalBonus"), plain(level + collections));
    for (const char* n : {"bgDailyBonys", "mcGirl", "mcBoy"})
        if (auto o = find(n)) o->setCacheAsBitmap(true);
    // Hidden until `doOnShow`, as otherwise they would stand in their final pose before the
    // animation begins.
    for (const char* n : {"mcArrayObject", "mcGirl", "mcBoy"})
        if (auto o = find(n)) o->setVisible(false);
    for (const char* n : {"mcBonusCollections", "mcBonusLevel"})
        if (auto o = find(n)) {
            o->setScaleX(1.3);
            o->setScaleY(1.3);
        };
    if (auto o = find("plus")) {
        o->setScaleX(1.1);
        o->setScaleY(1.1);
    };
}

void DailyBonus::onShowFunction() {
    PopupDisplayList::onShowFunction();
    doOnShow();
}

void DailyBonus::doOnShow() {
    auto group = find("mcArrayObject");
    auto girl = find("mcGirl");
    auto boy = find("mcBoy");
    for (const auto& o : {group, girl, boy})
        if (o) o->setVisible(true);
    // Sets the tilt at once and then turns the figure upright. The easing swings a little past 0
    // before it settles. A figure missing from the look is skipped.
    auto turn = [](const rt::vector::DisplayObjectPtr& o, double from) {
        if (!o) return;
        o->setRotation(from);
        rt::tween::TweenVars to;
        to.set("rotation", 0).withEase(&rt::Easing::easeOutBack);
        rt::tween::Tweens::to(o, TWEEN_SECONDS, to);
    };
    turn(girl, -25);
    turn(boy, 28);
    if (group) {
        group->setAlpha(0);
        rt::tween::TweenVars to;
        // The group waits for as long as the figures turn and then fades in over the same time, so
        // it is fully visible after twice `TWEEN_SECONDS`.
        to.alpha(1).withDelay(TWEEN_SECONDS).withEase(&rt::Easing::easeOutBack);
        rt::tween::Tweens::to(group, TWEEN_SECONDS, to);
    }
}

void DailyBonus::onBtnClaimClick() {
    // Further taps are ignored while the coins fly; `statusBarEndAnimation` lifts the lock.
    if (showedFlyAnimation_) return;
    showedFlyAnimation_ = true;
    // Read now: the look goes when the dialog hides, which may come before the answer.
    shareOnCollect_ = isCheckboxChecked();
    // Starts before the readiness check, so a claim on a bonus that is not ready still plays the
    // flight and closes the dialog, but collects nothing.
    showStatusBarAnimation();
    TimeBonusDaily& bonus = TimeBonusDaily::getInstance();
    if (!bonus.ready()) return;
    EventDispatcherFW::dispatchEventWith(COLLECT_DAILY_BONUS);
    // The listener is in place before `collect` is called, so an answer that comes during that
    // call is not missed. The token check keeps a second claim from adding another listener while
    // one is waiting.
    if (!collectedToken_) {
        std::weak_ptr<UIContainer> weak = weak_from_this();
        collectedToken_ =
            EventDispatcherFW::addEventListener(ApplicationEventType::TIME_BONUS_COLLECTED, [weak](const FwEvent& e) {
                auto self = std::static_pointer_cast<DailyBonus>(weak.lock());
                // Another bonus's collection is not this claim's answer.
                if (!self || e.data["code"].toString() != TimeBonusDaily::BONUS_DAILY) return;
                // Taken off before the answer is handled, so one claim is answered once.
                self->stopListening();
                self->onCollect(e.data["response"]);
            });
    }
    bonus.collect();
}

void DailyBonus::stopListening() {
    EventDispatcherFW::stopListening(ApplicationEventType::TIME_BONUS_COLLECTED, collectedToken_);
}

void DailyBonus::showStatusBarAnimation() {
    auto icon = find("iconTotalBonus");
    rt::Point from;
    if (icon) {
        const rt::Rect b = icon->getBounds(nullptr);
        // The coins start from the middle of the icon: left edge 100 and width 40 give x 120.
        // Without the icon the default point is used.
        from = {b.x + b.width / 2, b.y + b.height / 2};
    }
    std::weak_ptr<UIContainer> weak = weak_from_this();
    FlyCoins::flyFrom("credits", from, 1.3, [weak] {
        if (auto self = std::static_pointer_cast<DailyBonus>(weak.lock())) self->statusBarEndAnimation();
    });
}

void DailyBonus::statusBarEndAnimation() {
    // The dialog closes when the flight ends, whether or not the collection has been answered.
    hide();
    showedFlyAnimation_ = false;
}

bool DailyBonus::isCheckboxChecked() {
    auto box = find("dsaCheckbox");
    auto mark = DialogArt::find(box, "check");
    // A tick inside a hidden box does not count, and neither does a look without the box or its
    // mark.
    return box && box->visible() && mark && mark->visible();
}

// The lobby notification and the promo follow every answer to the claim, ticked or not; the share
// tick governs just the part after them.
void DailyBonus::onCollect(const rt::Value& response) {
    Lobby::getInstance()->sendDailyBonusNotification();
    PromoManager::showPromo("remind");
    if (!shareOnCollect_) return;
    // A guest who wanted to share is asked to connect to a social network, and nothing is
    // published.
    if (SocialNetwork::isGuest()) {
        EventDispatcherFW::dispatchEventWith(SocialNetworkEvents::NEED_TO_SHOW_UPGRADE_CONNECT_TO_SOCIAL_NETWORK);
        hide();
        return;
    }
    // An empty (offline) answer collected nothing worth telling.
    if (response.isObject() && response.has("bonus")) BonusDialogsLinks::get().publishCollectDailyBonus(QUALIFIED_NAME);
}
