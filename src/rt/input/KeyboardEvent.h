#pragma once
// "keyDown" and "keyUp" on the stage, with the original runtime's key codes.

#include <cstdint>

#include "rt/event/Event.h"

namespace rt {

class KeyboardEvent : public Event {
public:
    static constexpr const char* KEY_DOWN = "keyDown";
    static constexpr const char* KEY_UP = "keyUp";

    KeyboardEvent(const char* type, uint32_t keyCode, uint32_t charCode = 0, bool ctrl = false, bool shift = false,
                  bool alt = false)
        : Event(type), keyCode_(keyCode), charCode_(charCode), ctrl_(ctrl), shift_(shift), alt_(alt) {}

    uint32_t keyCode() const { return keyCode_; }
    uint32_t charCode() const { return charCode_; }
    bool ctrlKey() const { return ctrl_; }
    bool shiftKey() const { return shift_; }
    bool altKey() const { return alt_; }
    // A listener that handled the key (the back key) keeps the default from running.
    void preventDefault() { prevented_ = true; }
    bool isDefaultPrevented() const { return prevented_; }

private:
    uint32_t keyCode_, charCode_;
    bool ctrl_, shift_, alt_;
    bool prevented_ = false;
};

}  // namespace rt
