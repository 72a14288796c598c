#pragma once
// The process-wide event bus behind the `Framework` and `SocialNetwork`
// facades. It exists from the first call on, before the framework is built,
// and keeps its listeners for the whole run.

#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/events/EventDispatcher.h"
#include "rt/event/Event.h"

class EventDispatcherFW {
public:
    EventDispatcherFW() = delete;

    static EventToken addEventListener(std::string_view type, EventListener listener);
    static EventToken addEventListener(std::string_view type, EventListener listener, const void* owner);
    static EventToken addEventListener(std::string_view type, EventListener listener, std::weak_ptr<const void> owner);
    static bool removeEventListener(std::string_view type, EventToken token);
    // Stops a listener that may still be listening, and forgets its token.
    static void stopListening(std::string_view type, EventToken& token);
    static void removeEventListeners(const void* owner);
    static bool hasEventListener(std::string_view type);
    static void dispatchEventWith(std::string_view type, const rt::Value& data = nullptr);
    static void dispatchEvent(const FwEvent& event);

    // For a handler that is both a listener and called with a record: whether
    // it got an event. With `gpu`, only the runtime's display events count
    // (the GPU tree shares them); without, the bus's events too.
    template <class T>
    static constexpr bool isEvent(const T&, bool gpu = false) {
        return isEventType<T>(gpu);
    }
    template <class T>
    static constexpr bool isEventType(bool gpu = false) {
        if constexpr (std::is_base_of_v<rt::Event, T>)
            return true;
        else if constexpr (std::is_base_of_v<FwEvent, T>)
            return !gpu;
        else
            return false;
    }

    static EventDispatcher& bus();
    // Drops every listener (tests).
    static void reset();
};
