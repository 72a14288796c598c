#pragma once
// The process-wide event bus behind the `Framework` and `SocialNetwork`
// facades. It exists from the first call on, before the framework is built,
// and keeps its listeners for the whole run.

#include <memory>
#include <string_view>

#include "engine/events/EventDispatcher.h"

class EventDispatcherFW {
public:
    EventDispatcherFW() = delete;

    static EventToken addEventListener(std::string_view type, EventListener listener);
    static EventToken addEventListener(std::string_view type, EventListener listener, const void* owner);
    static EventToken addEventListener(std::string_view type, EventListener listener, std::weak_ptr<const void> owner);
    static bool removeEventListener(std::string_view type, EventToken token);
    static void removeEventListeners(const void* owner);
    static bool hasEventListener(std::string_view type);
    static void dispatchEventWith(std::string_view type, const rt::Value& data = nullptr);
    static void dispatchEvent(const FwEvent& event);

    static EventDispatcher& bus();
    // Drops every listener (tests).
    static void reset();
};
