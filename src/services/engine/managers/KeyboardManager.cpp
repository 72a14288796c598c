/*
 * Turns the stage's key events into pressed, down and up events on its own dispatcher, counting
 * repeated downs for each key code. While a popup is displayed, keys are kept from those listeners
 * and a few are turned into popup actions instead. The back key takes a separate path that works
 * with or without a popup and drops a second arrival of the same press. The pressed keys and the
 * record of the last back press live in one shared state that reset replaces.
 */
#include "engine/managers/KeyboardManager.h"

#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/managers/PopupManager.h"
#include "rt/core/Runtime.h"
#include "rt/core/StaticState.h"
#include "rt/scene/Stage.h"

namespace {

struct State {
    // Key code as decimal text, mapped to the number of downs counted since the key was last
    // released.
    std::map<std::string, int> pressed;
    bool caught = false;
    rt::Stage* stage = nullptr;
    rt::ListenerId downId = 0, upId = 0;
    // The last back press handled: the loop turn it came in and the event itself.
    bool backSeen = false;
    uint64_t backFrame = 0;
    double backTime = 0;
    const rt::KeyboardEvent* backEvent = nullptr;
};

State& st() {
    static State s;
    return s;
}

// Held by pointer so that reset can swap in a fresh one, which drops all listeners. A reference
// from eventDispatcher() must not be kept across a reset.
std::unique_ptr<EventDispatcher>& dispatcher() {
    static std::unique_ptr<EventDispatcher> d = std::make_unique<EventDispatcher>();
    return d;
}

static const rt::StaticState::Join joinReset{"KeyboardManager", &KeyboardManager::reset};

void takeModifiers(const rt::KeyboardEvent& e) {
    KeyboardManager::CONTROL = e.ctrlKey();
    KeyboardManager::ALT = e.altKey();
    KeyboardManager::SHIFT = e.shiftKey();
}

// The same press arriving by the second route: the same event, or one in the same loop turn.
bool repeatOfLastBack(const rt::KeyboardEvent& e) {
    State& s = st();
    bool same = false;
    if (s.backSeen) {
        // With a loop the turn tells: each press is made in the place of the
        // last (the engine's stack), so a later one can have its address.
        if (rt::Runtime::hasCurrent()) {
            auto& run = rt::Runtime::current();
            // Frame 40 at time 1000 seen twice is one press; the same key in frame 41 is a new
            // one.
            same = run.frameCount() == s.backFrame && run.now() == s.backTime;
        } else {
            same = s.backEvent == &e;
        }
    }
    // Recorded only after the comparison, which would otherwise match itself, and also for
    // repeats, so a third arrival in the same turn is still recognised.
    s.backSeen = true;
    s.backEvent = &e;
    if (rt::Runtime::hasCurrent()) {
        s.backFrame = rt::Runtime::current().frameCount();
        s.backTime = rt::Runtime::current().now();
    }
    return same;
}

}  // namespace

EventDispatcher& KeyboardManager::eventDispatcher() { return *dispatcher(); }
const std::map<std::string, int>& KeyboardManager::pressedKeys() { return st().pressed; }
int KeyboardManager::pressedKeysCount() { return static_cast<int>(st().pressed.size()); }

// Climbs from the object through its parents to the first one that knows a stage, and listens
// there. The flag keeps a second call from adding the listeners twice.
void KeyboardManager::catchKeyboard(rt::DisplayObject* object) {
    State& s = st();
    if (s.caught) return;
    s.caught = true;
    rt::Stage* stage = nullptr;
    for (rt::DisplayObject* o = object; o; o = o->parent()) {
        if ((stage = o->stage())) break;
    }
    if (!stage) return;
    s.stage = stage;
    s.downId = stage->addEventListener(rt::KeyboardEvent::KEY_DOWN, [](rt::Event& e) {
        if (auto* k = dynamic_cast<rt::KeyboardEvent*>(&e)) onKeyDown(*k);
    });
    s.upId = stage->addEventListener(rt::KeyboardEvent::KEY_UP, [](rt::Event& e) {
        if (auto* k = dynamic_cast<rt::KeyboardEvent*>(&e)) onKeyUp(*k);
    });
}

void KeyboardManager::onKeyDown(rt::KeyboardEvent& e) {
    uint32_t code = e.keyCode();
    if (code == BACK) {
        // Consumed before the repeat check, so the second arrival is also kept from the default
        // action and from later listeners.
        e.preventDefault();
        e.stopImmediatePropagation();
        if (repeatOfLastBack(e)) return;
        if (PopupManager::isNowPopupDisplayed())
            PopupManager::sendActionTypeToCurrentPopup("hide");
        else
            EventDispatcherFW::dispatchEventWith(FwEventType::BACK_KEY_PRESSED);
        return;
    }
    if (PopupManager::isNowPopupDisplayed()) {
        e.stopImmediatePropagation();
        return;
    }
    takeModifiers(e);
    std::string key = std::to_string(code);
    auto& pressed = st().pressed;
    auto it = pressed.find(key);
    // A held key 65 gives EVENT_PRESSED and EVENT_DOWN with count 1, then only EVENT_DOWN with 2,
    // 3 and so on until its release. The enabled flag holds back EVENT_PRESSED alone; counting and
    // EVENT_DOWN go on.
    int count = 1;
    if (it != pressed.end())
        count += it->second;
    else if (enabled)
        eventDispatcher().dispatchEventWith(EVENT_PRESSED, static_cast<double>(code));
    pressed[key] = count;
    eventDispatcher().dispatchEventWith(
        EVENT_DOWN, rt::Value::object({{"keyCode", static_cast<double>(code)}, {"count", static_cast<double>(count)}}));
}

void KeyboardManager::onKeyUp(rt::KeyboardEvent& e) {
    uint32_t code = e.keyCode();
    if (PopupManager::isNowPopupDisplayed()) {
        e.stopImmediatePropagation();
        takeModifiers(e);
        // Acting on release gives one action per press, however many downs a held key produces.
        if (code == ENTER || code == SPACE)
            PopupManager::sendActionTypeToCurrentPopup("defaultAction", static_cast<double>(code));
        return;
    }
    takeModifiers(e);
    st().pressed.erase(std::to_string(code));
    eventDispatcher().dispatchEventWith(EVENT_UP, static_cast<double>(code));
}

void KeyboardManager::reset() {
    State& s = st();
    // The stage may be gone with its engine; its listeners went with it.
    s = State();
    // Replaced together with the state, whose cleared caught flag lets catchKeyboard attach to a
    // new stage.
    dispatcher() = std::make_unique<EventDispatcher>();
    CONTROL = ALT = SHIFT = false;
    enabled = true;
}
