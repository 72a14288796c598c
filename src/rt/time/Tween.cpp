/*
 * Moves a tween through its cycles by writing eased values between start and end to each
 * property's setter. Time runs from minus the delay up to the length of a cycle, and start values
 * are read once, on the first step past the delay, then kept for the repeats. Callbacks run inside
 * the step, so the tween's state is checked again before it goes on.
 */
#include "rt/time/Tween.h"

#include <algorithm>

#include "rt/core/Log.h"

namespace rt {

Tween::Tween(std::weak_ptr<const void> target, const void* identity, double seconds, const TweenOptions& options)
    : target_(std::move(target)), identity_(identity), options_(options) {
    hasTarget_ = !target_.expired();
    ease_ = options_.easing ? options_.easing : Easing::byName(options_.transition);
    totalTime_ = std::max(0.0, seconds);
    currentTime_ = -std::max(0.0, options_.delay);
    // Counts the cycles still to play, the running one included: 3 plays three, 1 is the last and
    // 0 never runs out. A negative count plays one.
    repeatsLeft_ = options_.repeatCount < 0 ? 1 : options_.repeatCount;
}

Tween& Tween::animate(const std::string& property, double endValue) {
    Getter get;
    Setter set;
    if (!named_ || targetGone() || !named_->tweenProperty(property, get, set)) {
        Log::warn("Tween - cannot animate property " + property);
        return *this;
    }
    animate(std::move(get), std::move(set), endValue);
    properties_.back().name = property;
    return *this;
}

Tween& Tween::animate(Getter get, Setter set, double endValue) {
    properties_.push_back(Property{"", std::move(get), std::move(set), NAN, endValue});
    return *this;
}

double Tween::progress() const {
    if (totalTime_ <= 0) return currentTime_ >= 0 ? 1 : 0;
    return std::clamp(currentTime_ / totalTime_, 0.0, 1.0);
}

double Tween::endValue(const std::string& property) const {
    for (auto& p : properties_)
        if (p.name == property) return p.end;
    return NAN;
}

void Tween::advanceTime(double seconds) {
    double dt = seconds;
    while (!complete_ && active()) {
        if (targetGone()) {
            complete_ = true;
            return;
        }
        double previous = currentTime_;
        double rest = totalTime_ - currentTime_;
        // Time beyond this cycle goes to the next: at 0.9 of 1 with a dt of 0.3, carry is 0.2 and
        // the loop runs again with it.
        double carry = dt > rest ? dt - rest : 0;
        // With a carry, an endless tween of no length would never leave the loop.
        if (totalTime_ <= 0) carry = 0;  // a zero-length cycle takes one step per frame
        currentTime_ = std::min(totalTime_, currentTime_ + dt);
        if (currentTime_ < 0 || (currentTime_ == 0 && totalTime_ > 0)) return;

        if (cycle_ < 0) {
            cycle_ = 0;
            for (auto& p : properties_) p.start = p.get();
            if (options_.onStart) options_.onStart();
            if (!active() || complete_ || targetGone()) return;
        }

        double ratio = totalTime_ > 0 ? currentTime_ / totalTime_ : 1;
        // Odd cycles run the ease from its far end: a ratio of 0.25 becomes ease(0.75).
        bool backwards = options_.reverse && cycle_ % 2 == 1;
        double eased = ease_(backwards ? 1 - ratio : ratio);
        for (auto& p : properties_) {
            double v = p.start + (p.end - p.start) * eased;
            if (options_.roundToInt) v = std::round(v);
            p.set(v);
        }
        if (options_.onUpdate) options_.onUpdate();
        if (!active() || complete_ || targetGone()) return;

        bool ended = currentTime_ >= totalTime_ && (previous < totalTime_ || totalTime_ <= 0);
        if (ended) {
            if (repeatsLeft_ == 0 || repeatsLeft_ > 1) {
                if (repeatsLeft_ > 1) --repeatsLeft_;
                currentTime_ = -std::max(0.0, options_.repeatDelay);
                ++cycle_;
                if (options_.onRepeat) options_.onRepeat();
            } else {
                // Set before onComplete, so the callback already finds the tween complete.
                complete_ = true;
                if (options_.onComplete) options_.onComplete();
                return;
            }
        }
        if (carry <= 0) return;
        dt = carry;
    }
}

}  // namespace rt
