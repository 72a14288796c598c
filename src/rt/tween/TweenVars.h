#pragma once
// What a classic tween does: end (or start) values by property name, delay,
// ease, callbacks and the overwrite rule. "autoAlpha" tweens alpha and hides
// the target while its alpha is 0.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "rt/time/Easing.h"

namespace rt::tween {

enum class Overwrite {
    None,        // other tweens of the target go on
    All,         // every other tween of the target is killed when this one is made
    Auto,        // when this one starts, running tweens of the target lose the properties it tweens
    AllOnStart,  // every other tween of the target is killed when this one starts
};

struct TweenVars {
    std::vector<std::pair<std::string, double>> props;
    double delay = 0;
    EasingFn ease;  // null: Quad.easeOut
    std::function<void()> onStart, onUpdate, onComplete;
    Overwrite overwrite = Overwrite::Auto;

    TweenVars& set(const std::string& name, double v) {
        for (auto& p : props)
            if (p.first == name) return p.second = v, *this;
        props.emplace_back(name, v);
        return *this;
    }
    TweenVars& alpha(double v) { return set("alpha", v); }
    TweenVars& autoAlpha(double v) { return set("autoAlpha", v); }
    TweenVars& x(double v) { return set("x", v); }
    TweenVars& y(double v) { return set("y", v); }
    TweenVars& scale(double v) { return set("scale", v); }
    TweenVars& scaleX(double v) { return set("scaleX", v); }
    TweenVars& scaleY(double v) { return set("scaleY", v); }
    TweenVars& withDelay(double s) { return delay = s, *this; }
    TweenVars& withEase(EasingFn e) { return ease = std::move(e), *this; }
    TweenVars& withOverwrite(Overwrite o) { return overwrite = o, *this; }
    TweenVars& then(std::function<void()> fn) { return onComplete = std::move(fn), *this; }
};

}  // namespace rt::tween
