/*
 * Forwards each bus call unchanged to the static functions of EventDispatcherFW and keeps no state
 * of its own. Classes that derive from it gain the same set of calls without repeating them.
 */
#pragma once
// The bus operations that `Framework` and `SocialNetwork` both offer; both
// reach the same listeners of `EventDispatcherFW`.

#include <memory>
#include <string_view>

#include "engine/events/EventDispatcherFW.h"

class EventBusFacade {
public:
    static EventToken addEventListener(std::string_view type, EventListener listener) {
        return EventDispatcherFW::addEventListener(type, std::move(listener));
    }
    // A raw pointer tells nothing about the owner's lifetime, so such an owner should call
    // removeEventListeners before it goes.
    static EventToken addEventListener(std::string_view type, EventListener listener, const void* owner) {
        return EventDispatcherFW::addEventListener(type, std::move(listener), owner);
    }
    // A shared_ptr argument selects this overload, since it converts to weak_ptr but not to a raw
    // pointer.
    static EventToken addEventListener(std::string_view type, EventListener listener, std::weak_ptr<const void> owner) {
        return EventDispatcherFW::addEventListener(type, std::move(listener), std::move(owner));
    }
    static bool removeEventListener(std::string_view type, EventToken token) {
        return EventDispatcherFW::removeEventListener(type, token);
    }
    static void removeEventListeners(const void* owner) { EventDispatcherFW::removeEventListeners(owner); }
    static bool hasEventListener(std::string_view type) { return EventDispatcherFW::hasEventListener(type); }
    static void dispatchEventWith(std::string_view type, const rt::Value& data = nullptr) {
        EventDispatcherFW::dispatchEventWith(type, data);
    }

protected:
    // Protected, so the class serves as a base and is not created by itself.
    EventBusFacade() = default;
};
