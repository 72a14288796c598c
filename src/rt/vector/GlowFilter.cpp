/*
 * Shifts the source alpha, blurs it, tints it and composes the result with the object. padding()
 * gives the margin the blur and the shift need, while apply() keeps the size of its input, so glow
 * past those edges is cut. Colours are premultiplied by alpha while they are composed.
 */
#include "rt/vector/GlowFilter.h"

#include <algorithm>
#include <cmath>

#include "rt/vector/BlurFilter.h"

namespace rt::vector {

GlowFilter::Options GlowFilter::dropShadow(double distance, double angle, uint32_t color, double alpha, double blurX,
                                           double blurY, double strength, int quality) {
    Options o;
    o.distance = distance, o.angle = angle, o.color = color, o.alpha = alpha;
    o.blurX = blurX, o.blurY = blurY, o.strength = strength, o.quality = quality;
    return o;
}

int GlowFilter::padding() const {
    return BlurFilter::paddingFor(o_.blurX, o_.blurY, o_.quality) + static_cast<int>(std::ceil(std::abs(o_.distance)));
}

PixelBuffer GlowFilter::apply(const PixelBuffer& input) const {
    Canvas src = Canvas::fromPixels(input);
    int w = src.width(), h = src.height();
    Canvas glow(w, h);
    double rad = o_.angle * M_PI / 180;
    // The shift is in whole pixels: a distance of 4 at 45 degrees is 2.83 each way, so the copy
    // moves by 3.
    int dx = static_cast<int>(std::lround(std::cos(rad) * o_.distance));
    int dy = static_cast<int>(std::lround(std::sin(rad) * o_.distance));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int sx = x - dx, sy = y - dy;
            // Samples from beyond the canvas count as clear, which the inner glow turns into full
            // strength through 1 - a.
            float a = (sx >= 0 && sy >= 0 && sx < w && sy < h) ? src.at(sx, sy)[3] : 0.0f;
            glow.at(x, y)[3] = o_.inner ? 1 - a : a;
        }
    BlurFilter::blur(glow, o_.blurX, o_.blurY, o_.quality);
    float r = ((o_.color >> 16) & 0xff) / 255.0f, g = ((o_.color >> 8) & 0xff) / 255.0f, b = (o_.color & 0xff) / 255.0f;
    Canvas out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Strength acts before the clamp and alpha after it, so alpha limits the glow: a
            // blurred 0.8 at strength 2 clamps to 1, and alpha 0.5 makes it 0.5.
            float ga = std::clamp(glow.at(x, y)[3] * static_cast<float>(o_.strength), 0.0f, 1.0f) *
                       static_cast<float>(std::clamp(o_.alpha, 0.0, 1.0));
            const float* s = src.at(x, y);
            float* d = out.at(x, y);
            float gp[4] = {r * ga, g * ga, b * ga, ga};
            if (o_.inner) {
                // Inside the object only, over it.
                for (int k = 0; k < 4; ++k) gp[k] *= s[3];
                if (o_.knockout) {
                    std::copy(gp, gp + 4, d);
                } else {
                    for (int k = 0; k < 4; ++k) d[k] = gp[k] + s[k] * (1 - gp[3]);
                }
                continue;
            }
            if (o_.knockout) {
                // A pixel the object half covers keeps half of its glow.
                for (int k = 0; k < 4; ++k) d[k] = gp[k] * (1 - s[3]);
            } else if (o_.hideObject) {
                std::copy(gp, gp + 4, d);
            } else {
                for (int k = 0; k < 4; ++k) d[k] = s[k] + gp[k] * (1 - s[3]);
            }
        }
    return out.toPixels();
}

}  // namespace rt::vector
