#pragma once
// An orientation change told by an orientation source (IManualOrientation).

#include <string>

#include "rt/event/Event.h"

class IManualOrientation;

class ManualOrientationEvent : public rt::Event {
public:
    static constexpr const char* CHANGE = "onChange";
    static constexpr const char* ORIENTATION_CHANGED = "ORIENTATION_CHANGED";
    static constexpr const char* BEFORE_ORIENTATION_CHANGE = "BEFORE_ORIENTATION_CHANGE";

    ManualOrientationEvent(const std::string& type, IManualOrientation* config, bool bubbles = false)
        : rt::Event(type, bubbles), config_(config) {}

    IManualOrientation* config() const { return config_; }
    // The source's current orientation ("" without a source).
    std::string orientation() const;

private:
    IManualOrientation* config_;
};
