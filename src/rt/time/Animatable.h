#pragma once
// Anything a frame clock advances.

#include <memory>

namespace rt {

class FrameClock;

class Animatable {
public:
    virtual ~Animatable() = default;
    virtual void advanceTime(double seconds) = 0;
    // Finished objects leave their clock after the step in which they finished.
    virtual bool isComplete() const { return false; }

private:
    friend class FrameClock;
    FrameClock* clock_ = nullptr;
    bool removed_ = false;
    uint32_t id_ = 0;

protected:
    // Cleared when the object is removed from its clock: callbacks stop.
    bool active() const { return !removed_; }
};

using AnimatablePtr = std::shared_ptr<Animatable>;

}  // namespace rt
