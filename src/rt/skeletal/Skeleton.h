#pragma once
// One posed instance of shared skeleton data: each bone's local pose and
// world transform, each slot's colour and attachment, the draw order.

#include <array>
#include <memory>
#include <vector>

#include "rt/geom/Matrix.h"
#include "rt/skeletal/SkeletonData.h"

namespace rt::skeletal {

struct Bone {
    double x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    Matrix world;  // bone space to skeleton space
};

struct Slot {
    std::array<double, 4> color{1, 1, 1, 1};  // r g b a, 0..1
    std::string attachment;
};

class Skeleton {
public:
    explicit Skeleton(SkeletonDataPtr data);

    const SkeletonData& data() const { return *data_; }
    const SkeletonDataPtr& dataPtr() const { return data_; }
    // False once the shared data was cleared: the instance then draws nothing.
    bool valid() const;

    std::vector<Bone>& bones() { return bones_; }
    const std::vector<Bone>& bones() const { return bones_; }
    std::vector<Slot>& slots() { return slots_; }
    const std::vector<Slot>& slots() const { return slots_; }
    // Slot indices, back to front.
    const std::vector<int>& drawOrder() const { return drawOrder_; }

    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();
    void updateWorldTransform();

    // The skeleton's own clock (seconds it was advanced).
    double time() const { return time_; }
    void update(double seconds) { time_ += seconds; }

private:
    void resize();

    SkeletonDataPtr data_;
    uint64_t generation_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    std::vector<int> drawOrder_;
    double time_ = 0;
};

}  // namespace rt::skeletal
