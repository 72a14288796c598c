/*
 * Passes the static calls on to one dispatcher that bus() builds on first use, so listeners and
 * events from unrelated code meet on the same object. A token handed out by addEventListener is
 * meant for that dispatcher and the same type name.
 */
#include "engine/events/EventDispatcherFW.h"

#include "rt/core/StaticState.h"

EventDispatcher& EventDispatcherFW::bus() {
    static EventDispatcher d;
    return d;
}

EventToken EventDispatcherFW::addEventListener(std::string_view type, EventListener listener) {
    return bus().addEventListener(type, std::move(listener));
}
EventToken EventDispatcherFW::addEventListener(std::string_view type, EventListener listener, const void* owner) {
    return bus().addEventListener(type, std::move(listener), owner);
}
EventToken EventDispatcherFW::addEventListener(std::string_view type, EventListener listener,
                                               std::weak_ptr<const void> owner) {
    return bus().addEventListener(type, std::move(listener), std::move(owner));
}
bool EventDispatcherFW::removeEventListener(std::string_view type, EventToken token) {
    return bus().removeEventListener(type, token);
}
void EventDispatcherFW::stopListening(std::string_view type, EventToken& token) {
    // The token is cleared even when nothing was removed, so the caller is not left holding a
    // stale one.
    if (token) bus().removeEventListener(type, token);
    token = {};
}
void EventDispatcherFW::removeEventListeners(const void* owner) { bus().removeEventListeners(owner); }
bool EventDispatcherFW::hasEventListener(std::string_view type) { return bus().hasEventListener(type); }
void EventDispatcherFW::dispatchEventWith(std::string_view type, const rt::Value& data) {
    bus().dispatchEventWith(type, data);
}
void EventDispatcherFW::dispatchEvent(const FwEvent& event) { bus().dispatchEvent(event); }
void EventDispatcherFW::reset() { bus().removeAllEventListeners(); }

// Joins the reset list during static initialisation. reset empties the dispatcher but keeps the
// object, so references from bus() stay valid.
static const rt::StaticState::Join joinReset{"EventDispatcherFW", &EventDispatcherFW::reset};
