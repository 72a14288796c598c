/*
 * Connects a button's pointer events to shared, replaceable handlers and can undo that wiring
 * later. Attaching finds the slot for an event name, adds a listener that runs the handler held
 * there, and files the listener's id in a multimap keyed by the object's address. Detaching finds
 * the same slot and removes the listeners whose event name and handler both match. The public add
 * and remove methods differ only in the flag that picks vector or GPU event names. A reset drops
 * the records and refills the slots; it also runs once during static initialisation.
 */
#include "engine/managers/MouseManager.h"

#include <map>

#include "engine/display/SimpleButtonGpu.h"
#include "rt/core/StaticState.h"
#include "rt/vector/MouseEvent.h"

namespace {

// What was attached, so that a remove finds the listener of one handler.
struct Attached {
    // Weak, so a record does not keep its button alive.
    std::weak_ptr<rt::EventDispatcher> object;
    std::string event;
    // Used only for comparison with a slot's current handler, never called through.
    const void* handler;
    rt::ListenerId id;
};

std::multimap<const void*, Attached>& attached() {
    static std::multimap<const void*, Attached> map;
    return map;
}

static const rt::StaticState::Join joinReset{"MouseManager", &MouseManager::reset};

MouseManager::Handler nothing() {
    return MouseManager::handler([](rt::Event&) {});
}

}  // namespace

MouseManager::Handler MouseManager::handler(std::function<void(rt::Event&)> fn) {
    return std::make_shared<const std::function<void(rt::Event&)>>(std::move(fn));
}

// Vector and GPU names share the seven slots, with the GPU drag events taking the roll slots:
// DRAG_STARTED with gpu set gives &defaultFunctionRollOver. An unmapped name gives null, which
// both callers skip.
MouseManager::Handler* MouseManager::slotFor(const std::string& e, bool gpu) {
    using M = rt::vector::MouseEvent;
    using G = SimpleButtonGpu;
    if (e == (gpu ? G::CLICK : M::CLICK)) return &defaultFunctionClick;
    if (e == (gpu ? G::DRAG_STARTED : M::ROLL_OVER)) return &defaultFunctionRollOver;
    if (e == (gpu ? G::DRAG_FINISHED : M::ROLL_OUT)) return &defaultFunctionRollOut;
    if (e == (gpu ? G::MOUSE_OVER : M::MOUSE_OVER)) return &defaultFunctionMouseOver;
    if (e == (gpu ? G::MOUSE_OUT : M::MOUSE_OUT)) return &defaultFunctionMouseOut;
    if (e == (gpu ? G::MOUSE_UP : M::MOUSE_UP)) return &defaultFunctionMouseUp;
    if (e == (gpu ? G::MOUSE_DOWN : M::MOUSE_DOWN)) return &defaultFunctionMouseDown;
    return nullptr;
}

void MouseManager::attach(const std::shared_ptr<rt::EventDispatcher>& object, const std::vector<std::string>& events,
                          bool gpu) {
    if (!object) return;
    for (const auto& e : events) {
        Handler* slot = slotFor(e, gpu);
        if (!slot || !*slot) continue;
        // A copy of the shared pointer, so the listener keeps this handler alive after the slot is
        // given another.
        Handler h = *slot;
        // The listener holds the handler, never the object.
        rt::ListenerId id = object->addEventListener(e, [h](rt::Event& ev) { (*h)(ev); });
        attached().emplace(object.get(), Attached{object, e, h.get(), id});
    }
}

void MouseManager::detach(const std::shared_ptr<rt::EventDispatcher>& object, const std::vector<std::string>& events,
                          bool gpu) {
    if (!object) return;
    auto& map = attached();
    for (const auto& e : events) {
        Handler* slot = slotFor(e, gpu);
        if (!slot || !*slot) continue;
        auto [from, to] = map.equal_range(object.get());
        for (auto it = from; it != to;) {
            auto same = it->second.object.lock();
            if (same != object) {  // a dead object whose address came back
                it = map.erase(it);
                continue;
            }
            // The scan goes on after a match, so a button wired twice for "click" with the same
            // handler loses both listeners in one call.
            if (it->second.event == e && it->second.handler == slot->get()) {
                object->removeEventListener(it->second.id);
                it = map.erase(it);
            } else {
                ++it;
            }
        }
    }
}

void MouseManager::addDefaultMouseListenersForButton(const std::shared_ptr<rt::EventDispatcher>& object,
                                                     const std::vector<std::string>& events) {
    attach(object, events, false);
}
void MouseManager::removeDefaultMouseListenersForButton(const std::shared_ptr<rt::EventDispatcher>& object,
                                                        const std::vector<std::string>& events) {
    detach(object, events, false);
}
void MouseManager::addDefaultMouseListenersForButtonGpu(const std::shared_ptr<rt::EventDispatcher>& object,
                                                        const std::vector<std::string>& events) {
    attach(object, events, true);
}
void MouseManager::removeDefaultMouseListenersForButtonGpu(const std::shared_ptr<rt::EventDispatcher>& object,
                                                           const std::vector<std::string>& events) {
    detach(object, events, true);
}

void MouseManager::reset() {
    // Only the records go. Listeners already on objects stay there, and detach no longer finds
    // them.
    attached().clear();
    // Every slot gets a new handler object, so nothing wired before the reset matches a slot by
    // address.
    for (Handler* slot :
         {&defaultFunctionClick, &defaultFunctionRollOver, &defaultFunctionRollOut, &defaultFunctionMouseOver,
          &defaultFunctionMouseOut, &defaultFunctionMouseUp, &defaultFunctionMouseDown})
        *slot = nothing();
    defaultStopFunction = handler([](rt::Event& e) { e.stopImmediatePropagation(); });
}

namespace {
// The slots hold their initial handlers from the start, not only after a reset.
const bool initialSlots = (MouseManager::reset(), true);
}  // namespace
