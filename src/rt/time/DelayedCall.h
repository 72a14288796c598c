#pragma once
// A call after a delay, optionally repeated: a tween with no property.

#include <functional>

#include "rt/time/Animatable.h"

namespace rt {

class DelayedCall : public Animatable {
public:
    DelayedCall(double delay, std::function<void()> fn, int repeatCount = 1, const void* key = nullptr);

    void advanceTime(double seconds) override;
    bool isComplete() const override { return complete_; }
    const void* key() const { return key_; }
    double totalTime() const { return totalTime_; }
    double currentTime() const { return currentTime_; }

private:
    std::function<void()> fn_;
    double totalTime_;
    double currentTime_ = 0;
    int repeatsLeft_;
    const void* key_;
    bool complete_ = false;
};

}  // namespace rt
