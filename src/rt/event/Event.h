/*
 * Carries a name, a payload and the state of one delivery. An EventDispatcher fills in the two
 * targets as it walks and reads the stop flags that listeners set: the immediate one after each
 * listener, the other after each node of a bubble chain.
 */
#pragma once
// A string-named event with one payload, delivered by an EventDispatcher.

#include <string>

#include "rt/core/Value.h"

namespace rt {

class EventDispatcher;

class Event {
public:
    // Names the display tree uses.
    static constexpr const char* ADDED = "added";
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* REMOVED = "removed";
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr const char* ENTER_FRAME = "enterFrame";
    static constexpr const char* TRIGGERED = "triggered";
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* CHANGE = "change";
    static constexpr const char* SCROLL = "scroll";
    static constexpr const char* SCROLL_COMPLETE = "scrollComplete";
    static constexpr const char* RESIZE = "resize";
    static constexpr const char* CONTEXT_RESTORED = "context3DCreate";
    static constexpr const char* ROOT_CREATED = "rootCreated";

    explicit Event(std::string type, bool bubbles = false, Value data = Value())
        : type_(std::move(type)), bubbles_(bubbles), data_(std::move(data)) {}
    virtual ~Event() = default;

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    const Value& data() const { return data_; }
    EventDispatcher* target() const { return target_; }
    EventDispatcher* currentTarget() const { return currentTarget_; }

    // Stops the event before the next node of the bubble chain.
    void stopPropagation() { stopsPropagation_ = true; }
    // Stops it before the next listener, on this node too.
    void stopImmediatePropagation() {
        // Both flags are needed: the walk over one node's listeners tests only the immediate flag,
        // and the climb to the parent only this one.
        stopsPropagation_ = true;
        stopsImmediately_ = true;
    }
    bool propagationStopped() const { return stopsPropagation_; }
    bool immediatePropagationStopped() const { return stopsImmediately_; }

private:
    friend class EventDispatcher;
    friend class TouchProcessor;
    std::string type_;
    bool bubbles_;
    Value data_;
    // Not owned, and null until a dispatch. While an event bubbles, target_ stays the node that
    // dispatched it and currentTarget_ moves up the chain.
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
    // dispatchEvent does not clear these, so an event stopped once and dispatched again goes no
    // further than its first node.
    bool stopsPropagation_ = false;
    bool stopsImmediately_ = false;
};

}  // namespace rt
