#pragma once
// A Gaussian blur along x and y. A blur of 1 is a Gaussian of two target
// pixels' deviation (so it reaches about six pixels out); 0 leaves that axis
// sharp. Colours are blurred premultiplied, so transparent edges do not darken.

#include "rt/filter/FragmentFilter.h"

namespace rt {

class BlurFilter : public FragmentFilter {
public:
    static constexpr double PIXELS_PER_BLUR = 2;

    explicit BlurFilter(double blurX = 1, double blurY = 1, double resolution = 1);

    double blurX() const { return blurX_; }
    double blurY() const { return blurY_; }
    // Kept for callers that set it; the pass always runs at full resolution.
    double resolution() const { return resolution_; }

    int padding() const override;
    PixelBuffer apply(const PixelBuffer& input) const override;

    // The blur itself, deviations in pixels.
    static PixelBuffer gaussian(const PixelBuffer& input, double sigmaX, double sigmaY);
    // How far a blur reaches, in pixels.
    static int reach(double blur);

private:
    double blurX_, blurY_, resolution_;
};

}  // namespace rt
