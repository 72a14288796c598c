#pragma once
// The animated skeleton on the GPU tree: one Skeleton and its AnimationState
// over shared skeleton data, drawn as the region attachments of its slots in
// draw order. On a frame clock it advances by the frame's time; it never
// leaves the clock by itself.

#include <memory>

#include "rt/scene/DisplayObject.h"
#include "rt/skeletal/AnimationState.h"
#include "rt/skeletal/Skeleton.h"
#include "rt/time/Animatable.h"

namespace rt::skeletal {

class SkeletonAnimation;
using SkeletonAnimationPtr = std::shared_ptr<SkeletonAnimation>;

class SkeletonAnimation : public DisplayObject, public Animatable {
public:
    explicit SkeletonAnimation(SkeletonDataPtr data);

    Skeleton& skeleton() { return skeleton_; }
    AnimationState& state() { return *state_; }
    const SkeletonDataPtr& data() const { return skeleton_.dataPtr(); }
    double timeScale() const { return timeScale_; }
    void setTimeScale(double s) { timeScale_ = s >= 0 ? s : 0; }

    // Time x time scale: the skeleton's clock and the state advance, the
    // state is applied and the world transforms recomputed.
    void advanceTime(double seconds) override;
    // Set when the pose changed and not drawn since.
    bool needsRedraw() const { return redraw_; }
    void requestRedraw() { redraw_ = true; }

    void render(Painter& painter, const Matrix& m, double alpha) override;
    Rect boundsUnder(const Matrix& m) const override;

protected:
    Rect localBounds() const override { return boundsUnder(Matrix()); }

private:
    // The attachment's quad (its texture's points) to skeleton space.
    Matrix attachmentMatrix(int slot, const RegionAttachment& a) const;

    Skeleton skeleton_;
    std::shared_ptr<AnimationState> state_;
    double timeScale_ = 1;
    bool redraw_ = true;
};

}  // namespace rt::skeletal
