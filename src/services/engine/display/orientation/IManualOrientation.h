#pragma once
// A source of orientation changes made by the program rather than the device.
// It raises "BEFORE_ORIENTATION_CHANGE" and "ORIENTATION_CHANGED" on the bus as
// ManualOrientationEvent objects carrying itself; "onChange" is for its own listeners.

#include <functional>
#include <string>

class IManualOrientation {
public:
    virtual ~IManualOrientation() = default;
    virtual std::string orientation() const = 0;
    virtual void setBefore(std::function<void()> fn) = 0;
    virtual void setAfter(std::function<void()> fn) = 0;
    virtual void rotate() = 0;
};
