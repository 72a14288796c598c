/*
 * Runs the login choice on three flags: armed_ lets a press through, waiting_ marks a Facebook
 * login in progress, and closing_ makes the exit one-way. A guest press goes through
 * completeAsGuest straight to close. A Facebook press disarms the buttons, subscribes to the
 * network's answers, starts the timer and only then asks for the change of network. Success closes
 * the screen, while a refusal or silence arms it again. Button and network listeners are
 * registered with this object as their owner, so each group can be dropped in one call.
 */
#include "view/gui/mobile/MobilePreConnectToFacebook.h"

#include "Framework.h"
#include "SocialNetwork.h"
#include "engine/data/DeviceSettingsManager.h"
#include "engine/debug/Debug.h"
#include "engine/display/Movier.h"
#include "engine/events/NextFrameEvent.h"
#include "engine/mobile/Statistic.h"
#include "engine/social/SocialNetworkEvents.h"
#include "engine/transport/HttpChecker.h"
#include "engine/user/FwUser.h"
#include "model/common/Settings.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/Stage.h"
#include "view/gui/mobile/MobileArt.h"
#include "view/gui/mobile/MobilePopups.h"
#include "view/gui/mobile/MobilePreConnectToFacebookChooseLogin.h"

std::string MobilePreConnectToFacebook::artFor(const std::string& language) {
    for (const char* own : {"jp", "es", "fr", "de", "it"})
        if (language == own) return std::string("MobileDialogs_PreConnectToFacebook_") + own;
    return "MobileDialogs_PreConnectToFacebook_en";
}

std::shared_ptr<MobilePreConnectToFacebook> MobilePreConnectToFacebook::create() {
    auto screen = rt::vector::make<MobilePreConnectToFacebook>();
    screen->build();
    return screen;
}

// The network listeners capture a bare this, so they have to go before the object does; the timer
// member stops itself in its own destructor.
MobilePreConnectToFacebook::~MobilePreConnectToFacebook() { EventDispatcherFW::removeEventListeners(this); }

std::shared_ptr<rt::vector::Sprite> MobilePreConnectToFacebook::area(const Area& a) {
    auto s = rt::vector::make<rt::vector::Sprite>();
    s->setName(a.name);
    // The fill has zero alpha: it gives the area a shape to press without covering the picture's
    // painted button.
    s->graphics().beginFill(0xffffff, 0);
    s->graphics().drawRect(0, 0, a.width, a.height);
    s->graphics().endFill();
    s->setPosition(a.x, a.y);
    s->setButtonMode(true);
    s->setUseHandCursor(true);
    return s;
}

void MobilePreConnectToFacebook::build() {
    setName("MobilePreConnectToFacebook");
    art_ = MobileArt::create(artFor(MobileArt::language()));
    art_->setName("connectSelector");
    if (auto c = std::dynamic_pointer_cast<rt::vector::Container>(art_)) {
        c->setMouseEnabled(false);
        c->setMouseChildren(false);
    }
    btnFacebook_ = area(FACEBOOK);
    btnGuest_ = area(GUEST);
    addChild(art_);
    addChild(btnFacebook_);
    addChild(btnGuest_);
    arm();
    // onPress ignores presses while armed_ is false, so arm() has to run before this simulated
    // guest press.
    if (Settings::STANDALONE) {
        art_->setVisible(false);
        onPress(btnGuest_.get());
    }
}

void MobilePreConnectToFacebook::arm() {
    // Without this check a second call would add a second set of listeners, and one click would
    // then reach onPress twice.
    if (armed_) return;
    armed_ = true;
    for (auto* button : {btnFacebook_.get(), btnGuest_.get()}) {
        button->addEventListener(
            rt::vector::MouseEvent::CLICK,
            [this, button](rt::Event& e) {
                e.stopPropagation();
                onPress(button);
            },
            this);
    }
}

void MobilePreConnectToFacebook::disarm() {
    armed_ = false;
    for (auto* button : {btnFacebook_.get(), btnGuest_.get()})
        if (button) button->removeListenersOf(this);
}

void MobilePreConnectToFacebook::onPress(rt::vector::Sprite* target) {
    if (!armed_ || closing_) return;
    if (target == btnFacebook_.get()) {
        // Checked before connectFacebook disarms anything, so after the message both buttons still
        // work and the player can retry or choose guest play.
        if (!HttpChecker::connectionAvailable()) {
            MobilePopups::onServerNotReachable();
            return;
        }
        connectFacebook();
        return;
    }
    disarm();
    Statistic::flurryEvent("preloaderConnectToGST", rt::Value::object());
    completeAsGuest();
}

void MobilePreConnectToFacebook::connectFacebook() {
    disarm();
    Statistic::flurryEvent("preloaderConnectToFB", rt::Value::object());
    waiting_ = true;
    // The three listeners and the timer are in place before changeNetwork is called, so an answer
    // given during that call is still heard.
    SocialNetwork::addEventListener(
        SocialNetworkEvents::SOCIAL_NETWORK_CHANGED, [this](const FwEvent&) { onChanged(); }, this);
    SocialNetwork::addEventListener(
        SocialNetworkEvents::SOCIAL_NETWORK_NOT_CHANGED, [this](const FwEvent&) { onNotChanged(); }, this);
    SocialNetwork::addEventListener(
        SocialNetworkEvents::SOCIAL_NETWORK_CHOOSE_BALANCE, [this](const FwEvent& e) { onChooseBalance(e.data); },
        this);
    // A login that never answers (no social SDK on the device) must not leave
    // the player in front of two dead buttons.
    std::weak_ptr<DisplayObject> weak = shared_from_this();
    waitTimer_.once(CONNECT_WAIT_MS, [this, weak] {
        if (weak.lock()) onConnectTimeout();
    });
    SocialNetwork::changeNetwork("fb");
}

// Ends the wait but leaves the buttons disarmed; the caller decides whether to close the screen or
// arm it again.
void MobilePreConnectToFacebook::stopWaiting() {
    waiting_ = false;
    EventDispatcherFW::removeEventListeners(this);
    waitTimer_.stop();
}

void MobilePreConnectToFacebook::onChanged() {
    stopWaiting();
    close();
}

void MobilePreConnectToFacebook::onNotChanged() {
    stopWaiting();
    arm();
}

// The network answered with a choice of balance: the player's choice there
// ends this wait. The native-events router will show the choice; until it
// exists the screen shows it itself.
void MobilePreConnectToFacebook::onChooseBalance(const rt::Value& answer) {
    // Only the timer ends here. A player who studies the balances for longer than 30 s would
    // otherwise get the timeout error, while the listeners must stay to hear whether the network
    // changed in the end.
    waitTimer_.stop();
    auto* stage = MobileArt::stage();
    if (!stage) return;
    // The offer is stored before show(), because the chooser builds itself from it on reaching the
    // stage.
    MobilePreConnectToFacebookChooseLogin::chooseBalance = answer["choose_balance"];
    MobilePreConnectToFacebookChooseLogin::getInstance()->show(
        std::static_pointer_cast<rt::vector::Container>(stage->self()));
}

void MobilePreConnectToFacebook::onConnectTimeout() {
    if (!waiting_) return;
    Debug::warn("MobilePreConnectToFacebook::onConnectTimeout - no answer from the social network in " +
                std::to_string(static_cast<int>(CONNECT_WAIT_MS / 1000)) + " s; the choice is open again");
    stopWaiting();
    arm();
    MobilePopups::onConnectToFacebookError();
}

void MobilePreConnectToFacebook::completeAsGuest() {
    // With offline behaviour on, the guest id kept on the device goes into both the login data and
    // the user before the user record is flushed and read again. With it off, the guest choice
    // just closes the screen.
    if (Settings::OFFLINE_BEHAVIOR) {
        std::string guestId = DeviceSettingsManager::getSetting("externalIDGuest");
        if (!Settings::USER_AUTH_DATA.isObject()) Settings::USER_AUTH_DATA = rt::Value::object();
        Settings::USER_AUTH_DATA.set("idExternal", guestId);
        Settings::USER_AUTH_DATA.set("network", "gst");
        Framework::user().set("externalID", guestId);
        FwUser::own().forceFlushUserVO("");
        FwUser::own().reReadUserVO("");
    }
    close();
}

void MobilePreConnectToFacebook::close() {
    if (closing_) return;
    closing_ = true;
    auto art = std::dynamic_pointer_cast<rt::vector::MovieClip>(art_);
    // The login clip is stopped before the selector around it is cached as a bitmap, so it does
    // not go on changing the cached picture during the closing animation.
    if (auto login = MobileArt::clip(art_, "innerSelector.loginFb")) login->stop();
    if (auto inner = MobileArt::child(art_, "innerSelector")) inner->setCacheAsBitmap(true);
    disarm();
    for (auto* button : {&btnFacebook_, &btnGuest_}) removeChild(button->get());
    std::weak_ptr<DisplayObject> weak = shared_from_this();
    auto done = [this, weak] {
        if (weak.lock()) closed();
    };
    // Art that is hidden, is no movie clip or lacks either label skips the animation. The
    // standalone path lands there too: its close() runs inside create(), when the screen has no
    // parent to be removed from yet.
    if (art && art->visible() && art->frameOfLabel("start") > 0 && art->frameOfLabel("end") > 0) {
        Movier::playFromTo(art, "start", "end", done);
    } else {
        // Nothing to play: the screen goes on the next frame, after its caller has placed it.
        NextFrameEvent([done] { done(); });
    }
}

void MobilePreConnectToFacebook::closed() {
    if (art_) removeChild(art_.get());
    // This comes last because the parent may hold the final reference, so no member may be touched
    // after it.
    if (auto* p = parent()) p->removeChild(this);
}
