#pragma once
// An event: a name and one payload (`data`, null by default). A listener may
// remove itself through the event it is handed.

#include <cstdint>
#include <string>

#include "rt/core/Value.h"

class EventDispatcher;

class FwEvent {
public:
    explicit FwEvent(std::string type, rt::Value data = nullptr, bool bubbles = false, bool cancelable = false);

    std::string type;
    rt::Value data;
    bool bubbles = false;
    bool cancelable = false;

    FwEvent clone() const;
    std::string toString() const;

    // The dispatcher delivering the event, null outside a dispatch.
    EventDispatcher* currentTarget() const { return target_; }
    // Removes the listener being called from the delivering dispatcher.
    void removeCurrentListener() const;

private:
    friend class EventDispatcher;
    EventDispatcher* target_ = nullptr;
    uint64_t currentId_ = 0;
};
