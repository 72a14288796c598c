/*
 * Fills the lobby's top strip from its layout and keeps it in step with the player's record. setUp
 * finds the elements, ties the buttons to their handlers and subscribes to user changes and
 * resizes. After that a change of credits goes through update to updateUserInfo, which rewrites
 * money, level and progress, and a change of payer status goes to updateCreditBtns. The progress
 * bar is shown through a sliding mask whose position follows currentProgress_. detach ends all of
 * this once, and disposed_ keeps a late refresh from starting it again.
 */
#include "view/gui/lobby/StatusBarLobby.h"

#include <algorithm>
#include <cmath>

#include "Framework.h"
#include "controller/game/slots/server/ServerUiLinks.h"
#include "engine/classes/Locale.h"
#include "engine/display/DialogArt.h"
#include "engine/display/scene/Scene.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEvent.h"
#include "engine/managers/PopupManager.h"
#include "engine/mobile/Statistic.h"
#include "engine/user/User.h"
#include "engine/user/UserConsts.h"
#include "engine/utils/StringUtils.h"
#include "framework/ApplicationDimensions.h"
#include "model/game/slots/levels/LevelsModel.h"
#include "rt/core/StaticState.h"
#include "rt/engine/Engine.h"
#include "rt/scene/Quad.h"
#include "rt/time/FrameClock.h"
#include "view/gui/lobby/LobbyPanelLinks.h"

namespace {
const rt::StaticState::Join joinReset{"StatusBarLobby", &StatusBarLobby::reset};
}  // namespace

StatusBarLobby::StatusBarLobby(const std::string& layout) : LobbyPanelSB(layout, true, LAYOUT_NAME) {
    setName("StatusBarLobby");
}

// Repeats nothing if the bar was already detached, since detach returns at once when disposed_ is
// set.
StatusBarLobby::~StatusBarLobby() { detach(); }

void StatusBarLobby::setUp() {
    // Gives null for a missing element and for one that is not a text field, so each use below
    // tests the result first.
    auto text = [this](const std::string& path) {
        return std::dynamic_pointer_cast<rt::TextField>(getDialogElement(path));
    };

    if (auto label = text("buy|label")) Locale::applyText(label, rt::Value::array({"t|BUY"}));
    auto credits = text("creditsTf");
    if (credits) Locale::applyFont(credits, "Font_BigNoodleTitling");
    if (auto tf = text("shopBtnTf")) Locale::applyText(tf, rt::Value::array({"t|BUY_CREDITS"}));
    if (auto tf = text("creditsBtnTf")) Locale::applyText(tf, rt::Value::array({"t|BUY_CREDITS"}));
    if (auto tf = text("bestDealBtnTf")) Locale::applyText(tf, rt::Value::array({"t|BEST_DEAL"}));
    userLevel_ = text("userLevel");
    if (userLevel_) Locale::applyText(userLevel_, userLevel_->text());
    levelNumber_ = text("levelNumber");
    if (levelNumber_) levelNumber_->setText(std::to_string(Framework::user().level()));

    shopBtn_ = getDialogElement("shopBtn");
    creditsBtn_ = getDialogElement("creditsBtn");
    bestDealBtn_ = getDialogElement("bestDealBtn");
    soundBtn_ = getDialogElement("soundBtn");
    soundOffBtn_ = getDialogElement("soundOffBtn");
    menuBtn_ = getDialogElement("menuBtn");
    shopBtnTf_ = getDialogElement("shopBtnTf");
    creditsBtnTf_ = getDialogElement("creditsBtnTf");
    bestDealBtnTf_ = getDialogElement("bestDealBtnTf");
    // The captions are elements of their own beside the buttons; left touchable, they could take
    // the tap meant for the button.
    for (const auto& caption : {shopBtnTf_, creditsBtnTf_, bestDealBtnTf_})
        if (caption) caption->setTouchable(false);
    listen(shopBtn_, &StatusBarLobby::onShopClick);
    listen(creditsBtn_, &StatusBarLobby::onShopClick);
    listen(menuBtn_, &StatusBarLobby::onMenuClick);
    listen(bestDealBtn_, &StatusBarLobby::onBestDealClick);
    listen(soundBtn_, &StatusBarLobby::onButtonSoundOnClick);
    listen(soundOffBtn_, &StatusBarLobby::onButtonSoundOffClick);

    if (credits) {
        // Floored like the later refreshes, so 1234.9 credits read 1234 from the start.
        userMoney_ = std::make_unique<TextFieldAnim>(credits, CREDITS_SECONDS, 0);
        userMoney_->setTextNumber(std::floor(Framework::user().credits()));
    }

    progress_ = getDialogElement("progress");
    if (progress_) {
        // The full width is kept because every later mask position is worked out from it.
        progressInitWidth_ = progress_->width();
        progressRect_ = rt::make<rt::Quad>(std::max(1.0, progressInitWidth_), std::max(1.0, progress_->height()));
        // One whole width to the left the mask uncovers nothing, so the bar looks empty until the
        // first progress value arrives.
        progressRect_->setX(-progressInitWidth_);
        progress_->setMask(progressRect_);
    }
    updateCreditBtns();

    // The listeners hold the bar weakly: they do not keep it alive, and a call that comes after
    // its end does nothing.
    std::weak_ptr<StatusBarLobby> weak = weakSelf();
    userToken_ = Framework::user().addEventListener(UserConsts::EVENT_VALUE_CHANGED, [weak](const FwEvent& e) {
        if (auto self = weak.lock()) self->update(e);
    });
    resizeToken_ = EventDispatcherFW::addEventListener("resize", [weak](const FwEvent&) {
        if (auto self = weak.lock()) self->onResizeStatusBar();
    });
}

void StatusBarLobby::updateUserInfo() {
    if (disposed_) return;
    checkAllSounds();
    User& user = Framework::user();
    if (userMoney_) {
        double credits = user.credits();
        // Converting a double outside the range of long long is undefined, and that range ends
        // near 9.2e18. NaN, infinities and amounts from 1e18 up are therefore written as "0".
        bool shown = std::isfinite(credits) && std::fabs(credits) < 1e18;
        userMoney_->setText(shown ? std::to_string(static_cast<long long>(std::floor(credits))) : "0");
    }
    if (userLevel_)
        Locale::applyText(userLevel_, rt::Value::array({"tex|current_level^" + rt::numberToString(user.level())}));
    if (levelNumber_) levelNumber_->setText(std::to_string(user.level()));
    double target = LevelsModel::getInstance().levelProgress();
    // A NaN would pass the cap in setUpdateProgress and end up as the mask's position.
    if (!std::isfinite(target)) target = 0;
    rt::Engine* engine = rt::Engine::current();
    // Without an engine there is no clock to run a tween, so the bar jumps to its value.
    if (!engine) {
        setUpdateProgress(target);
        return;
    }
    // A tween still running would move the same mask towards its old target. The new one reads its
    // start from updateProgress: stopped at 0.4 on the way to 0.6, the bar goes on from 0.4 to the
    // new target.
    if (progressTween_) engine->clock().removeByID(progressTween_);
    std::weak_ptr<StatusBarLobby> weak = weakSelf();
    auto tween = std::make_shared<rt::Tween>(PROGRESS_SECONDS);
    tween->animate(
        [weak] {
            auto self = weak.lock();
            return self ? self->updateProgress() : 0.0;
        },
        [weak](double v) {
            if (auto self = weak.lock()) self->setUpdateProgress(v);
        },
        target);
    progressTween_ = engine->clock().add(tween);
}

// Caps the value at 1 and slides the mask right by that share of the width. With a width of 200,
// 0.25 puts it at -150 and uncovers a quarter; 1 puts it at 0 and uncovers the whole bar.
void StatusBarLobby::setUpdateProgress(double value) {
    currentProgress_ = value > 1 ? 1 : value;
    if (progressRect_) progressRect_->setX(-progressInitWidth_ + progressInitWidth_ * currentProgress_);
}

void StatusBarLobby::updateCreditBtns(const std::string& status) {
    std::string s = status.empty() ? Framework::user().get("payerStatus").toString() : status;
    // Any status other than NOT_PAYER, an empty one included, counts as a payer. The two groups
    // get opposite values, so the forms never show together.
    bool notPayer = s == NOT_PAYER;
    for (const auto& o : {creditsBtn_, creditsBtnTf_, bestDealBtn_, bestDealBtnTf_}) DialogArt::show(o, notPayer);
    for (const auto& o : {shopBtn_, shopBtnTf_}) DialogArt::show(o, !notPayer);
}

void StatusBarLobby::checkAllSounds() {
    if (!soundBtn_ || !soundOffBtn_) return;
    // With both icons hidden the pair is left alone; setting the state here would bring one of
    // them back.
    if (!soundBtn_->visible() && !soundOffBtn_->visible()) return;
    // The menu switches sounds and music only; a voice level no switch can
    // reach would keep the speaker on after both are off.
    User& user = Framework::user();
    bool on = !(user.get("soundLevel").toNumber() == 0 && user.get("musicLevel").toNumber() == 0);
    soundBtn_->setVisible(on);
    soundOffBtn_->setVisible(!on);
}

// Named after the icon that is tapped: the "on" icon shows while sound is on, so tapping it mutes.
// The icons are swapped first, then the setting is changed.
void StatusBarLobby::onButtonSoundOnClick() {
    DialogArt::show(soundBtn_, false);
    DialogArt::show(soundOffBtn_, true);
    LobbyPanelLinks::get().setAllSounds(false);
}

void StatusBarLobby::onButtonSoundOffClick() {
    DialogArt::show(soundOffBtn_, false);
    DialogArt::show(soundBtn_, true);
    LobbyPanelLinks::get().setAllSounds(true);
}

// Level and progress have no branch of their own; they are redrawn along with the credits. Other
// fields are ignored.
void StatusBarLobby::update(const FwEvent& event) {
    std::string field = event.data.get("field").toString();
    if (field == "credits")
        updateUserInfo();
    else if (field == "payerStatus")
        updateCreditBtns();
}

void StatusBarLobby::onResizeStatusBar() {
    if (!MC) return;
    double width = MC->width();
    if (width <= 0) return;
    // The ratio is taken before the width is overwritten, so the strip keeps its shape however
    // often it is fitted. The test above keeps a zero width out of the division.
    double k = MC->height() / width;
    double scale = Scene::scaleFactor();
    // Stage pixels become scene units here. A stage 2000 wide at scale 2 gives 1000; if that is
    // below the cap, the strip fills it, and a scene offset of 100 puts it at x = -50. On a wider
    // stage the strip stays at the cap and is centred.
    double w = Framework::dimensions().stageWidth() / scale;
    double fitted = std::min(w, Scene::WIDTH_169);
    MC->setWidth(fitted);
    MC->setHeight(fitted * k);
    MC->setX((w - fitted) / 2 - Scene::offsetX() / scale);
    MC->setY(-Scene::offsetY() / scale);
}

// The lobby it sits in fills the log-out (Lobby::installLinks).
void StatusBarLobby::logOutToLobby() { ServerUiLinks::get().logOut(true); }

// Both the payer and the non-payer button come here, so a purchase is recorded under one element
// code whichever was tapped.
void StatusBarLobby::onShopClick() {
    PopupManager::showPopup(SHOP_DIALOG);
    Statistic::registerDepositRequestElementCode(DEPOSIT_ELEMENT);
}

void StatusBarLobby::onMenuClick() { PopupManager::showPopup(MENU_DIALOG); }

void StatusBarLobby::onBestDealClick() {
    auto& links = LobbyPanelLinks::get();
    // The lifetime promotion goes first; the first-time-buyer one is asked for only when the other
    // cannot show.
    links.showPromoPopup(links.lifeTimePromoCanShow() ? "life_time" : "first_time_buyer_special");
}

void StatusBarLobby::detach() {
    if (disposed_) return;
    // Set before anything is released, so updateUserInfo returns early from here on and cannot add
    // a new tween to the clock.
    disposed_ = true;
    if (userToken_) Framework::user().removeEventListener(UserConsts::EVENT_VALUE_CHANGED, userToken_);
    EventDispatcherFW::stopListening("resize", resizeToken_);
    userToken_ = {};
    dropTouches();
    if (rt::Engine* engine = rt::Engine::current(); engine && progressTween_)
        engine->clock().removeByID(progressTween_);
    progressTween_ = 0;
    // Without its two sound buttons checkAllSounds returns at its first test.
    shopBtn_ = creditsBtn_ = bestDealBtn_ = soundBtn_ = soundOffBtn_ = menuBtn_ = nullptr;
    if (userMoney_) userMoney_->dispose();
    userMoney_.reset();
}
