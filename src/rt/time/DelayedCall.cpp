#include "rt/time/DelayedCall.h"

#include <algorithm>

namespace rt {

DelayedCall::DelayedCall(double delay, std::function<void()> fn, int repeatCount, const void* key)
    : fn_(std::move(fn)),
      totalTime_(std::max(0.0, delay)),
      repeatsLeft_(repeatCount < 0 ? 1 : repeatCount),
      key_(key) {}

void DelayedCall::advanceTime(double seconds) {
    double dt = seconds;
    while (!complete_ && active()) {
        double before = currentTime_;
        currentTime_ = std::min(totalTime_, currentTime_ + dt);
        if (currentTime_ < totalTime_) return;
        double carry = dt - (totalTime_ - before);
        if (repeatsLeft_ == 0 || repeatsLeft_ > 1) {
            if (repeatsLeft_ > 1) --repeatsLeft_;
            currentTime_ = 0;
        } else {
            complete_ = true;
        }
        auto fn = fn_;  // the call may remove this object
        if (fn) fn();
        // A zero interval fires once per frame, never in a loop.
        if (complete_ || totalTime_ <= 0 || carry <= 0) return;
        dt = carry;
    }
}

}  // namespace rt
