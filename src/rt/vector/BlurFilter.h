#pragma once
// The classic blur: a box of blurX x blurY pixels run `quality` times
// (1 low, 2 medium, 3 close to a Gaussian).

#include "rt/filter/FragmentFilter.h"
#include "rt/vector/Canvas.h"

namespace rt::vector {

class BlurFilter : public FragmentFilter {
public:
    explicit BlurFilter(double blurX = 4, double blurY = 4, int quality = 1)
        : blurX_(blurX), blurY_(blurY), quality_(quality) {}

    double blurX() const { return blurX_; }
    double blurY() const { return blurY_; }
    int quality() const { return quality_; }
    int padding() const override;
    PixelBuffer apply(const PixelBuffer& input) const override;

    // Blurs premultiplied pixels in place.
    static void blur(Canvas& c, double blurX, double blurY, int quality);
    static int paddingFor(double blurX, double blurY, int quality);

private:
    double blurX_, blurY_;
    int quality_;
};

}  // namespace rt::vector
