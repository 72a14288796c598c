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
};

}  // namespace rt
