/*
 * Joins a skeleton to its animation state and puts the result on the display tree. advanceTime
 * scales the time, lets the state dispatch its events, applies the pose and then recomputes the
 * world matrices. render and boundsUnder read those matrices, walk the same draw order and place
 * each attachment through attachmentMatrix. redraw_ starts set, is set again by each finished
 * advance and is cleared when rendering begins.
 */
#include "rt/skeletal/SkeletonAnimation.h"

#include <cmath>
#include <numbers>

#include "rt/scene/Painter.h"

namespace rt::skeletal {

// The state takes its data from skeleton_, which is declared before it, because the parameter has
// already been moved from.
SkeletonAnimation::SkeletonAnimation(SkeletonDataPtr data)
    : skeleton_(std::move(data)), state_(std::make_shared<AnimationState>(skeleton_.dataPtr())) {}

void SkeletonAnimation::advanceTime(double seconds) {
    if (isDisposed()) return;
    // A "complete" listener may drop the last outside reference to this node.
    std::shared_ptr<const void> keep = weak_from_this().lock();
    auto state = state_;
    double dt = seconds * timeScale_;
    skeleton_.update(dt);
    state->update(dt);
    // A listener called during the update may have disposed this node, in which case the pose is
    // left alone.
    if (isDisposed()) return;
    state->apply(skeleton_);
    skeleton_.updateWorldTransform();
    redraw_ = true;
}

Matrix SkeletonAnimation::attachmentMatrix(int slot, const RegionAttachment& a) const {
    const Bone& bone = skeleton_.bones()[skeleton_.data().slots[slot].bone];
    double tw = a.texture->width(), th = a.texture->height();
    double r = a.rotation * std::numbers::pi / 180.0;
    double cs = std::cos(r), sn = std::sin(r);
    // Stretches the texture to the attachment's size: a width of 50 on a texture 100 wide with
    // scaleX 2 gives 1. An empty texture gives 0 instead of a division by zero.
    double sx = a.scaleX * (tw > 0 ? a.width / tw : 0), sy = a.scaleY * (th > 0 ? a.height / th : 0);
    Matrix local(cs * sx, sn * sx, -sn * sy, cs * sy, a.x, a.y);
    // Applied from right to left: the texture's centre moves to the origin, then the attachment's
    // own scale, rotation and offset apply, then the bone.
    return bone.world * local * Matrix::translation(-tw / 2, -th / 2);
}

void SkeletonAnimation::render(Painter& painter, const Matrix& m, double alpha) {
    redraw_ = false;
    if (!skeleton_.valid()) return;
    const auto& data = skeleton_.data();
    for (int slot : skeleton_.drawOrder()) {
        const Slot& s = skeleton_.slots()[slot];
        const RegionAttachment* a = data.attachment(slot, s.attachment);
        if (!a || !a->texture) continue;
        double ar = ((a->color >> 24) & 0xff) / 255.0, ag = ((a->color >> 16) & 0xff) / 255.0;
        double ab = ((a->color >> 8) & 0xff) / 255.0, aa = (a->color & 0xff) / 255.0;
        double cr = s.color[0] * ar, cg = s.color[1] * ag, cb = s.color[2] * ab;
        double ca = s.color[3] * aa * alpha;
        if (ca <= 0) continue;
        // Clamps before rounding, so 0.5 becomes 128 and a product above 1 cannot spill into the
        // next colour byte.
        auto byte = [](double v) { return static_cast<uint32_t>(std::lround(std::fmin(1, std::fmax(0, v)) * 255)); };
        uint32_t tint = byte(cr) << 16 | byte(cg) << 8 | byte(cb);
        painter.drawTexture(m * attachmentMatrix(slot, *a), *a->texture, tint, ca, &data.slots[slot].name);
    }
}

Rect SkeletonAnimation::boundsUnder(const Matrix& m) const {
    if (!skeleton_.valid()) return Rect(m.tx, m.ty, 0, 0);
    const auto& data = skeleton_.data();
    bool any = false;
    double l = 0, t = 0, r = 0, b = 0;
    for (int slot : skeleton_.drawOrder()) {
        const RegionAttachment* a = data.attachment(slot, skeleton_.slots()[slot].attachment);
        if (!a || !a->texture) continue;
        // Unlike render, this also counts attachments with zero alpha, so fading a slot out does
        // not change the bounds.
        Rect q = (m * attachmentMatrix(slot, *a)).transformRect(a->texture->drawnArea());
        // The first quad seeds the edges; starting from the zeros would pull the origin into the
        // result.
        if (!any) {
            l = q.x, t = q.y, r = q.right(), b = q.bottom();
            any = true;
        } else {
            l = std::fmin(l, q.x), t = std::fmin(t, q.y), r = std::fmax(r, q.right()), b = std::fmax(b, q.bottom());
        }
    }
    return any ? Rect(l, t, r - l, b - t) : Rect(m.tx, m.ty, 0, 0);
}

}  // namespace rt::skeletal
