#pragma once
// A toggle button's change of selection after a click.

#include <string>

#include "rt/event/Event.h"

class ToggleButtonEvent : public rt::Event {
public:
    static constexpr const char* SELECT = "button_select";
    static constexpr const char* UNSELECT = "button_unselect";

    explicit ToggleButtonEvent(const std::string& type, bool bubbles = false, bool cancelable = false)
        : rt::Event(type, bubbles), cancelable_(cancelable) {}

    bool cancelable() const { return cancelable_; }
    // 2 at its target, 3 while bubbling, 0 before dispatch.
    int eventPhase() const { return !currentTarget() ? 0 : currentTarget() == target() ? 2 : 3; }
    ToggleButtonEvent clone() const { return ToggleButtonEvent(type(), bubbles(), cancelable_); }
    std::string toString() const;

private:
    bool cancelable_;
};
