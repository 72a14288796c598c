/*
 * Holds one instance's pose and derives its world matrices. The constructor sizes the arrays from
 * the shared data, takes the setup pose and then computes the world transforms, in that order.
 * After a later change to the local poses, updateWorldTransform has to run again before the world
 * matrices are read. Posing and transforming do nothing once valid() fails, because the indices
 * would no longer match the data.
 */
#include "rt/skeletal/Skeleton.h"

#include <cmath>
#include <numbers>

namespace rt::skeletal {

namespace {
// Red sits in the top byte: 0xff8000ff gives 1, about 0.502, 0 and 1.
std::array<double, 4> unpack(uint32_t rgba) {
    return {((rgba >> 24) & 0xff) / 255.0, ((rgba >> 16) & 0xff) / 255.0, ((rgba >> 8) & 0xff) / 255.0,
            (rgba & 0xff) / 255.0};
}
}  // namespace

// generation_ reads the member data_, which is declared first and so already set; the parameter
// has been moved from by then.
Skeleton::Skeleton(SkeletonDataPtr data) : data_(std::move(data)), generation_(data_->generation()) {
    resize();
    setToSetupPose();
    updateWorldTransform();
}

bool Skeleton::valid() const {
    return data_->generation() == generation_ && data_->bones.size() == bones_.size() &&
           data_->slots.size() == slots_.size();
}

void Skeleton::resize() {
    bones_.assign(data_->bones.size(), Bone{});
    slots_.assign(data_->slots.size(), Slot{});
    drawOrder_.resize(slots_.size());
    for (size_t i = 0; i < drawOrder_.size(); ++i) drawOrder_[i] = static_cast<int>(i);
}

void Skeleton::setToSetupPose() {
    setBonesToSetupPose();
    setSlotsToSetupPose();
}

void Skeleton::setBonesToSetupPose() {
    if (!valid()) return;
    for (size_t i = 0; i < bones_.size(); ++i) {
        const BoneData& d = data_->bones[i];
        Bone& b = bones_[i];
        b.x = d.x;
        b.y = d.y;
        b.rotation = d.rotation;
        b.scaleX = d.scaleX;
        b.scaleY = d.scaleY;
    }
}

void Skeleton::setSlotsToSetupPose() {
    if (!valid()) return;
    for (size_t i = 0; i < slots_.size(); ++i) {
        slots_[i].color = unpack(data_->slots[i].color);
        slots_[i].attachment = data_->slots[i].attachment;
    }
    for (size_t i = 0; i < drawOrder_.size(); ++i) drawOrder_[i] = static_cast<int>(i);
}

void Skeleton::updateWorldTransform() {
    if (!valid()) return;
    for (size_t i = 0; i < bones_.size(); ++i) {
        Bone& b = bones_[i];
        double r = b.rotation * std::numbers::pi / 180.0;
        double cs = std::cos(r), sn = std::sin(r);
        // At 90 degrees and scale 1 the bone's x axis becomes (0, 1), which points down on screen.
        Matrix local(cs * b.scaleX, sn * b.scaleX, -sn * b.scaleY, cs * b.scaleY, b.x, b.y);
        int p = data_->bones[i].parent;
        // The reader guarantees parents come first.
        b.world = p >= 0 && static_cast<size_t>(p) < i ? bones_[p].world * local : local;
    }
}

}  // namespace rt::skeletal
