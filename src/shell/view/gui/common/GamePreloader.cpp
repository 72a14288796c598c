/*
 * Shows a waiting ring while at least one named action is open, and takes it down when the last
 * one ends or the time runs out. The open actions, the time left and the tick timer lie in one
 * static State, apart from the dialog, so calls and events work before a view exists. Direct calls
 * and event handlers meet in addAction and removeAction; the timer calls timeRecalculate. The
 * dialog itself only plays and stops its clip in show and hide.
 */
#include "view/gui/common/GamePreloader.h"

#include <algorithm>
#include <cmath>

#include "Framework.h"
#include "engine/classes/Locale.h"
#include "engine/display/DialogClasses.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/user/User.h"
#include "model/game/slots/SlotOpenServices.h"
#include "rt/core/Runtime.h"
#include "rt/core/StaticState.h"
#include "rt/vector/MovieClip.h"
#include "rt/vector/Sprite.h"
#include "view/gui/common/BuiltInArtwork.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinDialog{GamePreloader::QUALIFIED_NAME, &GamePreloader::instance};

static const rt::StaticState::Join joinReset{"GamePreloader", &GamePreloader::reset};

namespace {

struct State {
    // Names may repeat: each addAction appends one.
    std::vector<std::string> actions;
    // Milliseconds left, one count shared by all open actions.
    int waitingTime = 0;
    rt::Runtime* runtime = nullptr;  // the runtime the tick timer runs on
    rt::TimerId timer{};             // set while ticking
    int generation = 0;              // ticks of a timer from before a reset do nothing
};

State& st() {
    // Made on first use, so it is ready whichever static initializer asks first.
    static State s;
    return s;
}

void stopTicks() {
    State& s = st();
    // The timer has to be cleared on the runtime it was started on, which is why State keeps that
    // runtime.
    rt::Runtime::clearTimerOn(s.runtime, s.timer);
    s.runtime = nullptr;
}

void startTicks() {
    // Ends a former interval first, so that two never count the time down together.
    stopTicks();
    State& s = st();
    // Copied into the callback: a tick that comes after reset finds a different number and does
    // nothing.
    int generation = s.generation;
    s.timer = rt::Runtime::setIntervalOnCurrent(s.runtime, GamePreloader::TICK_MS, [generation] {
        if (generation == st().generation) GamePreloader::timeRecalculate();
    });
}

// Hides the view only if it was made and is up; a hide never makes it.
void hideView() {
    auto& map = UIContainer::instances();
    auto it = map.find(GamePreloader::QUALIFIED_NAME);
    if (it != map.end() && it->second->isVisible()) it->second->hide();
}

// Twelve frames of a ring of twelve dots, the bright dot going round.
std::shared_ptr<void> makeArtwork() {
    constexpr int dots = 12;
    constexpr double radius = 34, dot = 7;
    auto root = std::make_shared<rt::vector::MovieClip>();
    auto holder = std::make_shared<rt::vector::Sprite>();
    // This name and "animation" below are the path by which animation() finds the clip.
    holder->setName("preloader");
    holder->setPosition(400, 300);
    auto plate = std::make_shared<rt::vector::Sprite>();
    plate->graphics().beginFill(0x0b1026, 0.75);
    plate->graphics().drawRoundRect(-60, -60, 120, 120, 28, 28);
    plate->graphics().endFill();
    holder->addChild(plate);
    auto animation = std::make_shared<rt::vector::MovieClip>();
    animation->setName("animation");
    animation->setTotalFrames(dots);
    for (int f = 1; f <= dots; ++f) {
        rt::vector::MovieClip::Placement p;
        p.key = "ring" + std::to_string(f);
        p.keyframe = f;
        // f is captured by value, as the ring is built only when the timeline calls for it, after
        // the loop has moved on.
        p.create = [f] {
            auto ring = std::make_shared<rt::vector::Sprite>();
            for (int i = 0; i < dots; ++i) {
                // On frame 3 dot 2 has age 0, dot 1 age 1 and dot 3 age 11; adding dots keeps the
                // remainder from going negative.
                int age = ((f - 1) - i + dots) % dots;  // 0: the bright one
                // The trail fades by 0.12 a step: age 7 still has 0.16, and from age 8 on the
                // floor of 0.15 holds.
                double a = std::max(0.15, 1.0 - age * 0.12);
                // The quarter turn taken off puts dot 0 at the top of the ring.
                double angle = (i * 2 * M_PI) / dots - M_PI / 2;
                ring->graphics().beginFill(age == 0 ? 0xffd54a : 0xf6f1de, a);
                ring->graphics().drawCircle(std::cos(angle) * radius, std::sin(angle) * radius, dot);
                ring->graphics().endFill();
            }
            return std::static_pointer_cast<rt::vector::DisplayObject>(ring);
        };
        p.apply = [](rt::vector::DisplayObject&) {};
        animation->addPlacement(f, std::move(p));
    }
    animation->initTimeline();
    animation->gotoAndStop(1);
    holder->addChild(animation);
    root->addChild(holder);
    return std::static_pointer_cast<void>(std::static_pointer_cast<rt::vector::DisplayObject>(root));
}

}  // namespace

GamePreloader::GamePreloader(bool flag) : DialogOf(flag, builtInArtwork<GamePreloader>(&makeArtwork)) {}

void GamePreloader::preloaderShowForAction(const std::string& action, int time) {
    // During the tutorial the direct call is ignored; the event handlers go straight to addAction
    // and do not ask.
    if (Framework::user().get("tutorialRunning").toBool()) return;
    addAction(action, time);
}

void GamePreloader::preloaderHideForAction(const std::string& action) { removeAction(action); }

void GamePreloader::preloaderHide() {
    // Closes every open action at once, whoever opened it.
    st().actions.clear();
    stopTicks();
    hideView();
}

void GamePreloader::addAction(const std::string& action, int time) {
    if (!Framework::applicationIsReady) return;
    State& s = st();
    s.actions.push_back(action);
    // The longest wait wins: with 10000 left, an action of 5000 changes nothing and one of 20000
    // raises it to 20000.
    if (s.waitingTime < time) s.waitingTime = time;
    startTicks();
    auto view = getInstance();
    if (view && !view->isVisible()) view->show();
}

void GamePreloader::removeAction(const std::string& action) {
    State& s = st();
    // Erases every entry of this name, so one hide answers several shows of the same action. Other
    // names keep the ring up.
    s.actions.erase(std::remove(s.actions.begin(), s.actions.end(), action), s.actions.end());
    if (!s.actions.empty()) return;
    stopTicks();
    s.actions = {};
    hideView();
}

void GamePreloader::timeRecalculate() {
    State& s = st();
    // If TICK_MS were 1000 and 2500 were left, the third tick would reach -500 and close the ring.
    s.waitingTime -= TICK_MS;
    if (s.waitingTime > 0) return;
    stopTicks();
    // Running out of time drops the actions still open; a later hide for one of them finds the
    // list empty.
    s.actions.clear();
    hideView();
}

namespace {
// False means that the event names no action, and the handlers then do nothing.
bool actionOf(const FwEvent& e, std::string& action) {
    if (!e.data.isObject() || !e.data.has("action")) return false;
    action = e.data["action"].toString();
    return true;
}
}  // namespace

void GamePreloader::preloaderShowForActionEventListener(const FwEvent& e) {
    std::string action;
    if (actionOf(e, action)) addAction(action, DEFAULT_TIME);
}

void GamePreloader::preloaderHideForActionEventListener(const FwEvent& e) {
    std::string action;
    if (actionOf(e, action)) removeAction(action);
}

// This pair ignores the event's data and works on the fixed action X_REQUEST, so the show and the
// hide match.
void GamePreloader::preloaderShow60(const FwEvent&) { addAction(X_REQUEST, DEFAULT_TIME); }
void GamePreloader::preloaderHide60(const FwEvent&) { removeAction(X_REQUEST); }

void GamePreloader::install() {
    // The handlers are static, so they hold no dialog and need none to exist.
    EventDispatcherFW::addEventListener(FwEventType::MAIN_APP_SHOW_PRELOADER, &preloaderShowForActionEventListener);
    EventDispatcherFW::addEventListener(FwEventType::MAIN_APP_HIDE_PRELOADER, &preloaderHideForActionEventListener);
    EventDispatcherFW::addEventListener(FwEventType::MAIN_APP_SHOW_PRELOADER_60, &preloaderShow60);
    EventDispatcherFW::addEventListener(FwEventType::MAIN_APP_HIDE_PRELOADER_60, &preloaderHide60);
}

const std::vector<std::string>& GamePreloader::actionList() { return st().actions; }
int GamePreloader::waitingTime() { return st().waitingTime; }
bool GamePreloader::ticking() { return st().timer != 0; }

// Null if any step of the path is missing, which show and hide both allow for. The clip belongs to
// its holder, so the bare pointer is for use at once.
rt::vector::MovieClip* GamePreloader::animation() const {
    auto* look = dynamic_cast<rt::vector::Container*>(MC.list.get());
    auto holder = look ? look->getChildByName("preloader") : nullptr;
    auto* h = dynamic_cast<rt::vector::Container*>(holder.get());
    return h ? dynamic_cast<rt::vector::MovieClip*>(h->getChildByName("animation").get()) : nullptr;
}

void GamePreloader::show(bool fromPopupManager) {
    UIContainerDisplayList::show(fromPopupManager);
    if (auto* clip = animation()) clip->gotoAndPlay(1);
}

void GamePreloader::hide(bool fromPopupManager) {
    // Stopped before the base hide, so that the clip does not play on unseen.
    if (auto* clip = animation()) clip->gotoAndStop(1);
    UIContainerDisplayList::hide(fromPopupManager);
}

void GamePreloader::reset() {
    // Done while State still names the timer and its runtime. The view is left as it is.
    stopTicks();
    State& s = st();
    s.actions.clear();
    s.waitingTime = 0;
    // Makes ticks of the former timer recognisable as outdated.
    ++s.generation;
}
