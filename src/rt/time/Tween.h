#pragma once
// A tween moves numeric properties of a target from their values when it
// starts (after its delay) to end values over a time, eased. It holds its
// target weakly: once the target is gone it ends without callbacks.

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "rt/time/Animatable.h"
#include "rt/time/Easing.h"
#include "rt/time/Tweenable.h"

namespace rt {

struct TweenOptions {
    std::string transition = "linear";  // an easing name
    EasingFn easing;                    // takes the place of the name when set
    double delay = 0;
    int repeatCount = 1;  // 0: repeat without end
    double repeatDelay = 0;
    bool reverse = false;  // every second cycle runs backwards (yoyo)
    bool roundToInt = false;
    std::function<void()> onStart, onUpdate, onRepeat, onComplete;
};

class Tween : public Animatable {
public:
    using Getter = Tweenable::Getter;
    using Setter = Tweenable::Setter;

    // The most derived object's address, so every pointer type of one object agrees.
    template <class T>
    static const void* identityOf(T* p) {
        if constexpr (std::is_polymorphic_v<T>)
            return p ? dynamic_cast<const void*>(p) : nullptr;
        else
            return p;
    }

    template <class T>
    Tween(const std::shared_ptr<T>& target, double seconds, const TweenOptions& options = {})
        : Tween(std::weak_ptr<const void>(target), identityOf(target.get()), seconds, options) {
        if constexpr (std::is_base_of_v<Tweenable, T>) named_ = target.get();
    }
    // A tween of custom properties only, with no target to outlive.
    Tween(double seconds, const TweenOptions& options = {}) : Tween({}, nullptr, seconds, options) {}

    // A named property of a Tweenable target (display nodes: "x", "y", "alpha",
    // "scale", "scaleX", "scaleY", "rotation", "width", "height", "pivotX",
    // "pivotY"). An unknown name logs a warning and is ignored.
    Tween& animate(const std::string& property, double endValue);
    Tween& animate(Getter get, Setter set, double endValue);
    Tween& moveTo(double x, double y) { return animate("x", x).animate("y", y); }
    Tween& scaleTo(double s) { return animate("scale", s); }
    Tween& fadeTo(double a) { return animate("alpha", a); }

    TweenOptions& options() { return options_; }
    const void* target() const { return identity_; }
    double totalTime() const { return totalTime_; }
    double currentTime() const { return currentTime_; }
    double progress() const;
    double endValue(const std::string& property) const;

    void advanceTime(double seconds) override;
    bool isComplete() const override { return complete_; }

private:
    Tween(std::weak_ptr<const void> target, const void* identity, double seconds, const TweenOptions& options);
    bool targetGone() const { return hasTarget_ && target_.expired(); }
    void step(double seconds);

    struct Property {
        std::string name;
        Getter get;
        Setter set;
        double start = NAN;
        double end = 0;
    };

    std::weak_ptr<const void> target_;
    bool hasTarget_ = false;
    const void* identity_ = nullptr;
    Tweenable* named_ = nullptr;  // valid while the target lives
    std::vector<Property> properties_;
    TweenOptions options_;
    EasingFn ease_;
    double totalTime_;
    double currentTime_;
    int cycle_ = -1;
    int repeatsLeft_;
    bool complete_ = false;
};

using TweenPtr = std::shared_ptr<Tween>;

}  // namespace rt
