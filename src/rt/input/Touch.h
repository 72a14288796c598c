#pragma once
// One finger or the mouse: where it is, how it changed, which node it acts on.
// A press keeps the node it began on as its target until it ends.

#include <memory>

#include "rt/geom/Point.h"

namespace rt {

class DisplayObject;

enum class TouchPhase { Hover, Began, Moved, Stationary, Ended };

class Touch {
public:
    explicit Touch(int id) : id_(id) {}

    int id() const { return id_; }
    TouchPhase phase() const { return phase_; }
    double globalX() const { return x_; }
    double globalY() const { return y_; }
    double previousGlobalX() const { return prevX_; }
    double previousGlobalY() const { return prevY_; }
    DisplayObject* target() const { return target_.expired() ? nullptr : targetRaw_; }
    int tapCount() const { return 1; }
    // The position in a node's coordinates (the stage's when null).
    Point getLocation(const DisplayObject* space) const;
    Point getPreviousLocation(const DisplayObject* space) const;
    Point movement(const DisplayObject* space) const;
    // Whether the touch's target is this node or below it.
    bool isTouching(const DisplayObject* node) const;

private:
    friend class TouchProcessor;
    int id_;
    TouchPhase phase_ = TouchPhase::Hover;
    double x_ = 0, y_ = 0, prevX_ = 0, prevY_ = 0;
    std::weak_ptr<const void> target_;
    DisplayObject* targetRaw_ = nullptr;
};

using TouchPtr = std::shared_ptr<Touch>;

}  // namespace rt
