#pragma once
// One achievement counter: its field, its value and the unix second of its
// last change. Setting the value dispatches "COUNTER_CHANGED" on the counter.

#include <cstdint>
#include <string>

#include "engine/events/EventDispatcher.h"

class AchievementCounter : public EventDispatcher {
public:
    static constexpr const char* COUNTER_CHANGED = "COUNTER_CHANGED";

    AchievementCounter(std::string field, int32_t counter, uint32_t counterChanged)
        : field_(std::move(field)), counter_(counter), counterChanged_(counterChanged) {}

    const std::string& field() const { return field_; }
    int32_t counter() const { return counter_; }
    void setCounter(int32_t v) {
        counter_ = v;
        dispatchEventWith(COUNTER_CHANGED);
    }
    uint32_t counterChanged() const { return counterChanged_; }
    void setCounterChanged(uint32_t v) { counterChanged_ = v; }

private:
    std::string field_;
    int32_t counter_;
    uint32_t counterChanged_;
};
