/*
 * Static calls that fetch the one shared engine and hand their arguments on to it. Because they go
 * through engine(), even a query such as isTweening() creates the engine and ties it to the
 * current Runtime when that has not happened yet.
 */
#pragma once
// The shared tween engine as the classic library's static calls reach it. It
// follows the frames of the current Runtime from its first use; reset() drops
// it (tests).

#include "rt/tween/Timeline.h"
#include "rt/tween/TweenEngine.h"

namespace rt::tween {

class Tweens {
public:
    // The reference is good until reset(), which destroys the engine; a later call builds a new,
    // empty one.
    static TweenEngine& engine();
    // A template, so callers can pass a shared_ptr to their own class; T must convert to Tweenable
    // for the engine call.
    template <class T>
    static TweenPtr to(const std::shared_ptr<T>& target, double seconds, TweenVars vars) {
        return engine().to(target, seconds, std::move(vars));
    }
    template <class T>
    static TweenPtr from(const std::shared_ptr<T>& target, double seconds, TweenVars vars) {
        return engine().from(target, seconds, std::move(vars));
    }
    template <class T>
    static TweenPtr fromTo(const std::shared_ptr<T>& target, double seconds, const TweenVars& fromVars,
                           TweenVars toVars) {
        return engine().fromTo(target, seconds, fromVars, std::move(toVars));
    }
    static TweenPtr delayedCall(double seconds, std::function<void()> fn) {
        return engine().delayedCall(seconds, std::move(fn));
    }
    static TimelinePtr timeline(double delay = 0, int repeat = 0, std::function<void()> onComplete = nullptr) {
        return engine().timeline(delay, repeat, std::move(onComplete));
    }
    static void killTweensOf(const Tweenable* target, bool complete = false) {
        engine().killTweensOf(target, complete);
    }
    static void killTweensInside(const Tweenable* container, bool complete = false) {
        engine().killTweensInside(container, complete);
    }
    static bool isTweening(const Tweenable* target) { return engine().isTweening(target); }
    static void reset();
};

}  // namespace rt::tween
