#pragma once
// A blurred shadow of the node's shape in one colour, offset by `distance`
// along `angle` (radians, clockwise from the x axis), drawn under the node.

#include <cstdint>

#include "rt/filter/FragmentFilter.h"

namespace rt {

class DropShadowFilter : public FragmentFilter {
public:
    explicit DropShadowFilter(double distance = 4, double angle = 0.785, uint32_t color = 0x000000, double alpha = 0.5,
                              double blur = 1, double resolution = 1);

    double distance() const { return distance_; }
    double angle() const { return angle_; }
    uint32_t color() const { return color_; }
    double alpha() const { return alpha_; }
    double blur() const { return blur_; }
    double resolution() const { return resolution_; }

    int padding() const override;
    PixelBuffer apply(const PixelBuffer& input) const override;

private:
    double distance_, angle_;
    uint32_t color_;
    double alpha_, blur_, resolution_;
};

}  // namespace rt
