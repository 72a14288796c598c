/*
 * Renders the event as one bracketed line, with its flags as words and its phase as a number.
 */
#include "engine/display/controls/ToggleButtonEvent.h"

std::string ToggleButtonEvent::toString() const {
    auto flag = [](bool b) { return b ? std::string("true") : std::string("false"); };
    return "[ToggleButtonEvent type=\"" + type() + "\" bubbles=" + flag(bubbles()) +
           " cancelable=" + flag(cancelable_) + " eventPhase=" + std::to_string(eventPhase()) + "]";
}
