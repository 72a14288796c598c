/*
 * Copies the input's alpha, shifted and filled with one colour, into a second buffer, blurs that
 * and composites the input over it. alpha_ scales the shadow only in that last step, after the
 * blur. Both buffers have the input's size, so the shadow is cut off unless padding() pixels were
 * left around the node.
 */
#include "rt/filter/DropShadowFilter.h"

#include <algorithm>
#include <cmath>

#include "rt/filter/BlurFilter.h"

namespace rt {

DropShadowFilter::DropShadowFilter(double distance, double angle, uint32_t color, double alpha, double blur,
                                   double resolution)
    : distance_(distance),
      angle_(angle),
      color_(color & 0xffffff),
      alpha_(std::clamp(alpha, 0.0, 1.0)),
      blur_(std::max(0.0, blur)),
      resolution_(resolution > 0 ? resolution : 1) {}

int DropShadowFilter::padding() const {
    // Neither offset can exceed the distance, whatever the angle. The defaults give 4 + 6 = 10.
    return static_cast<int>(std::ceil(std::abs(distance_))) + BlurFilter::reach(blur_);
}

PixelBuffer DropShadowFilter::apply(const PixelBuffer& in) const {
    int w = in.width(), h = in.height();
    if (in.empty()) return in;
    PixelBuffer shadow(w, h);
    // Rounded to whole pixels: a distance of 4 at 0.785 radians gives about 2.83, so 3 each way.
    int dx = static_cast<int>(std::lround(std::cos(angle_) * distance_));
    int dy = static_cast<int>(std::lround(std::sin(angle_) * distance_));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t a = in.pixel(x - dx, y - dy) >> 24;
            if (a) shadow.setPixel(x, y, (a << 24) | color_);
        }
    double sigma = blur_ * BlurFilter::PIXELS_PER_BLUR;
    if (sigma > 0) shadow = BlurFilter::gaussian(shadow, sigma, sigma);

    // The node over its shadow.
    PixelBuffer out(w, h);
    const uint8_t* s = in.data();
    const uint8_t* b = shadow.data();
    uint8_t* d = out.data();
    for (size_t i = 0; i < in.byteSize(); i += 4) {
        double sa = s[i + 3] / 255.0, ba = b[i + 3] / 255.0 * alpha_;
        // With sa and ba both 0.5, a is 0.75; the weighted colour sum below is divided by it to be
        // straight again.
        double a = sa + ba * (1 - sa);
        for (int c = 0; c < 3; ++c) {
            double v = a > 0 ? (s[i + c] * sa + b[i + c] * ba * (1 - sa)) / a : 0;
            d[i + c] = static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L));
        }
        d[i + 3] = static_cast<uint8_t>(std::clamp(std::lround(a * 255), 0L, 255L));
    }
    return out;
}

}  // namespace rt
