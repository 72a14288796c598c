/*
 * Shows two timed bonuses, each as a green button when it can be collected and a red one with the
 * time left when it cannot, beside buttons for offers and for asking friends. The bonus objects
 * own the state: refresh() reads them on initialize, on show and on each timer event while the
 * dialog is visible. The three-hour bonus is collected right here with flying coins, whereas the
 * daily one opens its own popup. The daily green button can also pulse in brightness, through a
 * chain of tweens that a flag brings to an end.
 */
#include "view/popups/common/FreeCreditsDialog.h"

#include <vector>

#include "SocialNetwork.h"
#include "engine/classes/Locale.h"
#include "engine/display/DialogArt.h"
#include "engine/display/DialogClasses.h"
#include "engine/events/ApplicationEventType.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/managers/PopupManager.h"
#include "engine/promo/PromoManager.h"
#include "engine/social/SocialNetworkEvents.h"
#include "engine/utils/StringUtils.h"
#include "model/common/TimeBonus3Hours.h"
#include "model/common/TimeBonusDaily.h"
#include "rt/tween/Tweens.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/Sprite.h"
#include "rt/vector/TextField.h"
#include "view/gui/common/FlyCoins.h"
#include "view/popups/common/BonusDialogsLinks.h"
#include "view/popups/common/DailyBonus.h"
#include "view/popups/system/Message.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinDialog{FreeCreditsDialog::QUALIFIED_NAME, &FreeCreditsDialog::instance};

namespace {

// Takes null and objects that are not interactive, since the cast then gives null and nothing
// happens.
void noTouch(const rt::vector::DisplayObjectPtr& o) {
    if (auto* i = dynamic_cast<rt::vector::InteractiveObject*>(o.get())) i->setMouseEnabled(false);
}

std::string creditsText(double amount) {
    // The "credits" text holds its variants separated by '|'; they are passed on as a list
    // together with the amount.
    return Locale::applyNumberSuffix(amount, StringUtils::split(Locale::T("credits"), '|'));
}

// The centre of an element in stage coordinates.
rt::Point centreOf(const rt::vector::DisplayObjectPtr& o) {
    if (!o) return {};
    // For example, bounds with x 100 and width 40 give a centre at x 120.
    const rt::Rect b = o->getBounds(nullptr);
    return {b.x + b.width / 2, b.y + b.height / 2};
}

void setBrightness(const rt::vector::DisplayObjectPtr& o, double brightness) {
    if (!o) return;
    // Above 1 lifts every channel toward white, as the brightness filter does.
    const double lift = (brightness - 1) * 255;
    // A brightness of 1 gives a lift of 0 and leaves the colours as drawn; 1.2 adds 51 to red,
    // green and blue. Alpha is untouched.
    o->setColorTransform(rt::vector::ColorTransform(1, 1, 1, 1, lift, lift, lift, 0));
}
}  // namespace

FreeCreditsDialog::FreeCreditsDialog(bool flag) : DialogOf(flag, QUALIFIED_NAME) {}

// Subscribes here and not in the constructor, because weak_from_this() gives an empty pointer
// until a shared_ptr owns the object.
void FreeCreditsDialog::afterConstruction() {
    PopupDisplayList::afterConstruction();
    std::weak_ptr<UIContainer> weak = weak_from_this();
    EventDispatcherFW::addEventListener(
        ApplicationEventType::TIME_BONUS_TIMER_CHANGE,
        [weak](const FwEvent&) {
            auto self = std::static_pointer_cast<FreeCreditsDialog>(weak.lock());
            if (self && self->isVisible()) self->refresh();
        },
        std::weak_ptr<const void>(weak));
}

rt::vector::Container* FreeCreditsDialog::look() const { return dynamic_cast<rt::vector::Container*>(MC.list.get()); }

// Walks from the group to its button and on to the named child; a null name asks for the button
// itself. Callers must expect null, as any step may be absent from the artwork.
rt::vector::DisplayObjectPtr FreeCreditsDialog::part(const char* group, const char* button, const char* name) const {
    auto b = DialogArt::child(DialogArt::child(MC.list, group), button);
    return name ? DialogArt::child(b, name) : b;
}

void FreeCreditsDialog::initialize(const rt::vector::DisplayObjectPtr& mc,
                                   const std::shared_ptr<rt::vector::Container>& custom) {
    PopupDisplayList::initialize(mc, custom);
    auto* l = look();
    if (!l) return;
    std::weak_ptr<UIContainer> weak = weak_from_this();
    // Connects a press to a member handler and skips an element the look does not have. The weak
    // pointer keeps the listener from prolonging the dialog's life.
    auto wire = [&](const rt::vector::DisplayObjectPtr& pressable, void (FreeCreditsDialog::*handler)()) {
        if (!pressable) return;
        makeButton(pressable, false);
        pressable->addEventListener(rt::vector::MouseEvent::CLICK, [weak, handler](rt::Event&) {
            if (auto self = std::static_pointer_cast<FreeCreditsDialog>(weak.lock())) ((*self).*handler)();
        });
    };
    struct Group {
        const char* name;
        const char* token;
        void (FreeCreditsDialog::*green)();
        void (FreeCreditsDialog::*red)();
    };
    // The group names double as the names of the clips in the look, so the same constants serve
    // here and in refresh().
    const Group groups[] = {
        {TimeBonus3Hours::BONUS_3_HOURS, "3h_BONUS", &FreeCreditsDialog::onBtn3hBonusClick,
         &FreeCreditsDialog::onBtn3hBonusRedClick},
        {TimeBonusDaily::BONUS_DAILY, "LOGIN_BONUS", &FreeCreditsDialog::onBtnDailyBonusClick,
         &FreeCreditsDialog::onBtnDailyBonusRedClick},
    };
    for (const auto& g : groups)
        for (const char* button : {"btnGreen", "btnRed"}) {
            for (const char* title : {"title", "titleDark"})
                DialogArt::applyText(part(g.name, button, title), Locale::T(g.token));
            DialogArt::applyText(part(g.name, button, "txtCollect"), Locale::T("collect_in"));
            for (const char* name : {"value", "title", "titleDark", "txtCollect", "icon"})
                noTouch(part(g.name, button, name));
            // The press lands on the inner "btn", not on the whole green or red clip; that is why
            // the texts and the icon around it were closed to the mouse above.
            wire(part(g.name, button, "btn"), std::string(button) == "btnGreen" ? g.green : g.red);
        }
    const std::pair<const char*, const char*> texts[] = {{"txtOffers", "OFFERS"},
                                                         {"txtOffersDark", "OFFERS"},
                                                         {"txtAskFriends", "btnAskFriends"},
                                                         {"txtAskFriendsDark", "btnAskFriends"},
                                                         {"title", "FREE_CREDITS"},
                                                         {"titleDark", "FREE_CREDITS"}};
    for (const auto& [name, token] : texts) {
        DialogArt::applyText(l->getChildByName(name), Locale::T(token));
        noTouch(l->getChildByName(name));
    }
    if (auto u = l->getChildByName("unavailable")) u->setVisible(false);
    wire(l->getChildByName("btnOffers"), &FreeCreditsDialog::onBtnOffersClick);
    wire(l->getChildByName("btnAskFriends"), &FreeCreditsDialog::onBtnAskFriendsClick);
    // Sets the visibility of the green and red buttons at once, without waiting for the next timer
    // event.
    refresh();
}

void FreeCreditsDialog::show(bool fromPopupManager) {
    PopupDisplayList::show(fromPopupManager);
    startAnimationBtn();
    refresh();
}

void FreeCreditsDialog::hide(bool fromPopupManager) {
    // Lowers the flag only; a pulse under way still runs back to normal brightness before it
    // stops.
    flagAnimationBtn = false;
    PopupDisplayList::hide(fromPopupManager);
}

void FreeCreditsDialog::refresh() {
    if (!look()) return;
    TimeBonusDaily& daily = TimeBonusDaily::getInstance();
    refreshGroup(TimeBonus3Hours::BONUS_3_HOURS, TimeBonus3Hours::getInstance(),
                 TimeBonus3Hours::getInstance().amount());
    // The daily figure includes the collection bonus: 1000 and 250 are shown as 1250. The red
    // button's message adds up the same two amounts.
    refreshGroup(TimeBonusDaily::BONUS_DAILY, daily, daily.amount() + daily.collectionBonus());
}

// Shows exactly one of the two buttons and writes only into that one: the credits on green, the
// remaining time on red, or an empty text if the bonus gives no time.
void FreeCreditsDialog::refreshGroup(const char* group, TimeBonus& bonus, double amount) {
    const bool ready = bonus.ready();
    const std::string value = ready ? creditsText(amount) : bonus.timeLeftString().value_or("");
    if (auto red = part(group, "btnRed")) red->setVisible(!ready);
    if (auto green = part(group, "btnGreen")) green->setVisible(ready);
    auto text = std::dynamic_pointer_cast<rt::vector::TextField>(part(group, ready ? "btnGreen" : "btnRed", "value"));
    // Timer events come repeatedly, so the text is laid out again only when it has changed.
    if (text && text->text() != value) Locale::applyText(text, rt::Value(value));
}

// Returns true when the player is a guest and the upgrade prompt has been requested; the calling
// handler must then stop.
bool FreeCreditsDialog::guestCheck() {
    if (!SocialNetwork::isGuest()) return false;
    EventDispatcherFW::dispatchEventWith(SocialNetworkEvents::NEED_TO_SHOW_UPGRADE_CONNECT_TO_SOCIAL_NETWORK);
    return true;
}

void FreeCreditsDialog::onBtn3hBonusClick() {
    // The guest check comes before the lock, so a guest's press never leaves the button locked.
    if (guestCheck() || btn3hLock_) return;
    btn3hLock_ = true;
    std::weak_ptr<UIContainer> weak = weak_from_this();
    // The end of the flight releases the lock. Collection below does not wait for it, so the coins
    // fly while the request is being made.
    FlyCoins::flyFrom("credits", centreOf(part(TimeBonus3Hours::BONUS_3_HOURS, "btnGreen", "icon")), 1, [weak] {
        if (auto self = std::static_pointer_cast<FreeCreditsDialog>(weak.lock())) self->btn3hLock_ = false;
    });
    // The bonus sends nothing while its own collection is on the way, so a second press collects once.
    TimeBonus3Hours& bonus = TimeBonus3Hours::getInstance();
    if (bonus.ready()) bonus.collect();
}

// Nothing is collected on red; the message gives the time left and the amount to come.
void FreeCreditsDialog::onBtn3hBonusRedClick() {
    if (guestCheck()) return;
    TimeBonus3Hours& bonus = TimeBonus3Hours::getInstance();
    Message::showMessage(
        Locale::TEx("come_back_and_receive", std::vector<rt::Value>{rt::Value(bonus.timeLeftString().value_or("")),
                                                                    rt::Value(creditsText(bonus.amount()))}));
}

// Only opens the claim popup, where the collection itself takes place, and lets the pulse run out
// behind it.
void FreeCreditsDialog::onBtnDailyBonusClick() {
    flagAnimationBtn = false;
    PopupManager::showPopup(DailyBonus::QUALIFIED_NAME);
}

void FreeCreditsDialog::onBtnDailyBonusRedClick() {
    TimeBonusDaily& bonus = TimeBonusDaily::getInstance();
    Message::showMessage(
        Locale::TEx("come_back_and_receive",
                    std::vector<rt::Value>{rt::Value(bonus.timeLeftString().value_or("")),
                                           rt::Value(creditsText(bonus.amount() + bonus.collectionBonus()))}));
}

void FreeCreditsDialog::onBtnOffersClick() { BonusDialogsLinks::get().earnCredits(); }

void FreeCreditsDialog::onBtnAskFriendsClick() {
    if (guestCheck()) return;
    PromoManager::showPromoPopup("ask_for_credits");
}

void FreeCreditsDialog::startAnimationBtn() {
    auto button = part(TimeBonusDaily::BONUS_DAILY, "btnGreen");
    // Without a visible green button there is nothing to collect and so nothing to draw attention
    // to.
    if (!flagAnimationBtn || !button || !button->visible()) return;
    pulse(PULSE_BRIGHTNESS);
}

// Moves the brightness from its present value to the given one; each call is half a cycle and
// starts the next from its end.
void FreeCreditsDialog::pulse(double to) {
    // The brightness rides on a proxy's x, which the tween engine can move.
    if (!pulseProxy_) {
        pulseProxy_ = std::make_shared<rt::vector::Sprite>();
        // Starts at normal brightness, so the first tween rises from the colours as drawn.
        pulseProxy_->setX(1);
    }
    std::weak_ptr<UIContainer> weak = weak_from_this();
    rt::tween::TweenVars vars;
    vars.x(to);
    // The proxy is looked up through the dialog on every step, so a tween that outlives the dialog
    // changes nothing.
    vars.onUpdate = [weak] {
        auto self = std::static_pointer_cast<FreeCreditsDialog>(weak.lock());
        if (self && self->pulseProxy_)
            setBrightness(self->part(TimeBonusDaily::BONUS_DAILY, "btnGreen"), self->pulseProxy_->x());
    };
    vars.then([weak, to] {
        auto self = std::static_pointer_cast<FreeCreditsDialog>(weak.lock());
        if (!self) return;
        auto button = self->part(TimeBonusDaily::BONUS_DAILY, "btnGreen");
        // After the peak the way back to 1 is unconditional, and only there are the flag and the
        // button's visibility checked. Stopping can therefore not leave the button half lit. The
        // exact comparison works because the return call passes a literal 1.
        if (to != 1)
            self->pulse(1);
        else if (self->flagAnimationBtn && button && button->visible())
            self->pulse(PULSE_BRIGHTNESS);
    });
    rt::tween::Tweens::to(pulseProxy_, PULSE_SECONDS, vars);
}
