/*
 * Turns keyed timelines into pose values: apply samples each timeline at one time and writes the
 * result into the skeleton's bones or slots. Bone values are combined with the setup pose in the
 * shared data, not with the current pose, so of two timelines of one kind on the same bone the
 * later one wins. World transforms are not touched, so the caller has to recompute them
 * afterwards.
 */
#include "rt/skeletal/Animation.h"

#include <algorithm>

#include "rt/skeletal/Skeleton.h"

namespace rt::skeletal {

Animation::Animation(std::string name, std::vector<Timeline> timelines, double duration)
    : name_(std::move(name)), timelines_(std::move(timelines)), duration_(duration > 0 ? duration : 0) {}

std::array<double, 4> Animation::sample(const Timeline& tl, double time) {
    const auto& keys = tl.keys;
    if (keys.empty()) return {};
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // For a finite time the returns above leave it strictly between the first and last key, so
    // next is never end() and next - 1 exists.
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](double t, const Key& k) { return t < k.time; });
    const Key& k1 = *next;
    const Key& k0 = *(next - 1);
    if (k0.stepped || k1.time <= k0.time) return k0.value;
    // With keys at 1 s and 3 s, a time of 1.5 s gives p = 0.25.
    double p = (time - k0.time) / (k1.time - k0.time);
    if (k0.curve) p = k0.curve(p);
    std::array<double, 4> out;
    for (size_t i = 0; i < out.size(); ++i) out[i] = k0.value[i] + (k1.value[i] - k0.value[i]) * p;
    return out;
}

void Animation::apply(Skeleton& skeleton, double time) const {
    auto& bones = skeleton.bones();
    auto& slots = skeleton.slots();
    const auto& data = skeleton.data();
    for (const auto& tl : timelines_) {
        auto v = sample(tl, time);
        if (tl.kind == Kind::Color) {
            if (tl.target < 0 || static_cast<size_t>(tl.target) >= slots.size()) continue;
            slots[tl.target].color = v;
            continue;
        }
        if (tl.target < 0 || static_cast<size_t>(tl.target) >= bones.size()) continue;
        const BoneData& setup = data.bones[tl.target];
        Bone& b = bones[tl.target];
        switch (tl.kind) {
            case Kind::Translate:
                b.x = setup.x + v[0];
                b.y = setup.y + v[1];
                break;
            case Kind::Rotate: b.rotation = setup.rotation + v[0]; break;
            case Kind::Scale:
                b.scaleX = setup.scaleX * v[0];
                b.scaleY = setup.scaleY * v[1];
                break;
            case Kind::Color: break;
        }
    }
}

}  // namespace rt::skeletal
