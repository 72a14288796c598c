#pragma once
// An object whose numeric properties tweens can reach by name.

#include <functional>
#include <string>

namespace rt {

class Tweenable {
public:
    using Getter = std::function<double()>;
    using Setter = std::function<void(double)>;
    virtual ~Tweenable() = default;
    // Fills get and set for a known property name; false for an unknown one.
    virtual bool tweenProperty(const std::string& name, Getter& get, Setter& set) = 0;
    // Whether this object stands inside the container, at any depth (not the container itself).
    virtual bool isInside(const Tweenable* container) const {
        (void)container;
        return false;
    }
    // A call that moves the object back so the centre of its bounds stays
    // where it is now while its scale or rotation change; null without bounds.
    virtual std::function<void()> centrePin() { return nullptr; }
};

}  // namespace rt
