#pragma once
// A named animation: keyed timelines of bones (translate, rotate, scale,
// relative to the setup pose) and of slots (colour). Between two keys the
// value follows the first key's curve (linear, stepped or an easing name).

#include <array>
#include <string>
#include <vector>

#include "rt/time/Easing.h"

namespace rt::skeletal {

class Skeleton;

class Animation {
public:
    enum class Kind { Translate, Rotate, Scale, Color };
    struct Key {
        double time = 0;
        std::array<double, 4> value{};  // x y | angle | x y | r g b a (0..1)
        bool stepped = false;
        EasingFn curve;  // null: linear
    };
    struct Timeline {
        Kind kind = Kind::Translate;
        int target = 0;         // bone index, or slot index for colour
        std::vector<Key> keys;  // in time order
    };

    Animation(std::string name, std::vector<Timeline> timelines, double duration);

    const std::string& name() const { return name_; }
    double duration() const { return duration_; }
    const std::vector<Timeline>& timelines() const { return timelines_; }

    // Poses the skeleton at the time (seconds from the start, within the
    // duration) on top of its setup pose.
    void apply(Skeleton& skeleton, double time) const;
    // The timeline's value at the time: held before the first and after the last key.
    static std::array<double, 4> sample(const Timeline& timeline, double time);

private:
    std::string name_;
    std::vector<Timeline> timelines_;
    double duration_;
};

}  // namespace rt::skeletal
