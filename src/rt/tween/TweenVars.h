#pragma once
// What a classic tween does: end (or start) values by property name, delay,
// ease, callbacks and the overwrite rule. "autoAlpha" tweens alpha and hides
// the target while its alpha is 0. A tween may repeat (and play back and
// forth), keep the centre of its target in place while it scales or turns,
// and run its properties along a curve through given points.

#include <cstdint>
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

using Values = std::vector<std::pair<std::string, double>>;

struct TweenVars {
    Values props;
    double delay = 0;
    EasingFn ease;  // null: Quad.easeOut
    std::function<void()> onStart, onUpdate, onComplete;
    Overwrite overwrite = Overwrite::Auto;
    int repeat = 0;     // further passes; -1 without end
    bool yoyo = false;  // every other pass runs backwards
    double repeatDelay = 0;
    bool aroundCenter = false;  // scale and rotation keep the centre of the target's bounds in place
    // Points the properties pass through before their end values (props), in order.
    std::vector<Values> through;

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
    TweenVars& rotation(double v) { return set("rotation", v); }
    TweenVars& brightness(double v) { return set("brightness", v); }
    // The target's glow filter (made when it has none).
    TweenVars& glow(uint32_t color, double a, double blurX, double blurY, double strength) {
        set("glowRed", (color >> 16) & 0xff), set("glowGreen", (color >> 8) & 0xff), set("glowBlue", color & 0xff);
        return set("glowAlpha", a), set("glowBlurX", blurX), set("glowBlurY", blurY), set("glowStrength", strength);
    }
    TweenVars& withDelay(double s) { return delay = s, *this; }
    TweenVars& withEase(EasingFn e) { return ease = std::move(e), *this; }
    TweenVars& withOverwrite(Overwrite o) { return overwrite = o, *this; }
    TweenVars& then(std::function<void()> fn) { return onComplete = std::move(fn), *this; }
    TweenVars& repeating(int times, bool backAndForth = false, double pause = 0) {
        return repeat = times, yoyo = backAndForth, repeatDelay = pause, *this;
    }
    TweenVars& transformAroundCenter() { return aroundCenter = true, *this; }
    // A curve from the current x and y through the points to the last one.
    TweenVars& curveThrough(const std::vector<std::pair<double, double>>& points) {
        through.clear();
        for (size_t i = 0; i + 1 < points.size(); ++i)
            through.push_back({{"x", points[i].first}, {"y", points[i].second}});
        if (!points.empty()) x(points.back().first), y(points.back().second);
        return *this;
    }
};

}  // namespace rt::tween
