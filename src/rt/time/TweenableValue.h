#pragma once
// A plain number a tween drives by the name "value" (counters that count up).

#include <functional>
#include <string>

#include "rt/time/Tweenable.h"

namespace rt {

// Each step of the tween is handed on to `onChange`.
class TweenableValue : public Tweenable {
public:
    double value = 0;
    std::function<void(double)> onChange;
    bool tweenProperty(const std::string& name, Getter& get, Setter& set) override {
        if (name != "value") return false;
        get = [this] { return value; };
        set = [this](double v) {
            value = v;
            if (onChange) onChange(v);
        };
        return true;
    }
};

}  // namespace rt
