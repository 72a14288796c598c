/*
 * Blurs by averaging pixels with their neighbours along rows and then along columns, the pair
 * repeated once per quality step. The public calls turn blur widths into clamped box radii, and
 * padding reports how far the result can spread beyond the input.
 */
#include "rt/vector/BlurFilter.h"

#include <algorithm>
#include <cmath>

namespace rt::vector {

namespace {
constexpr double kMaxBlur = 255;

// One box pass along rows (horizontal) or columns, radius r (box of 2r+1).
void boxPass(Canvas& c, int r, bool horizontal) {
    if (r <= 0) return;
    int len = horizontal ? c.width() : c.height(), lines = horizontal ? c.height() : c.width();
    std::vector<float> line(static_cast<size_t>(len) * 4), out(line.size());
    float k = 1.0f / (2 * r + 1);
    for (int l = 0; l < lines; ++l) {
        for (int i = 0; i < len; ++i) {
            const float* p = horizontal ? c.at(i, l) : c.at(l, i);
            std::copy(p, p + 4, &line[static_cast<size_t>(i) * 4]);
        }
        // A running sum over the box, where places outside the line count as nothing, so edges
        // fade. With r = 1 the values 3, 6, 9 give sums 9, 18, 15 and results 3, 6, 5.
        float sum[4] = {0, 0, 0, 0};
        for (int i = -r; i <= r; ++i)
            if (i >= 0 && i < len)
                for (int ch = 0; ch < 4; ++ch) sum[ch] += line[i * 4 + ch];
        for (int i = 0; i < len; ++i) {
            for (int ch = 0; ch < 4; ++ch) out[i * 4 + ch] = sum[ch] * k;
            int add = i + r + 1, sub = i - r;
            for (int ch = 0; ch < 4; ++ch) {
                if (add < len) sum[ch] += line[add * 4 + ch];
                if (sub >= 0) sum[ch] -= line[sub * 4 + ch];
            }
        }
        for (int i = 0; i < len; ++i) {
            float* p = horizontal ? c.at(i, l) : c.at(l, i);
            std::copy(&out[static_cast<size_t>(i) * 4], &out[static_cast<size_t>(i) * 4] + 4, p);
        }
    }
}

// Halved and rounded down: 4 and 5 both give radius 2, a box of 5; below 2 nothing is blurred.
int radius(double blur) { return static_cast<int>(std::floor(std::clamp(blur, 0.0, kMaxBlur) / 2)); }
}  // namespace

int BlurFilter::paddingFor(double bx, double by, int quality) {
    int q = std::clamp(quality, 1, 15);
    // Each step can spread by a radius: 4 x 4 at quality 3 needs 6.
    return std::max(radius(bx), radius(by)) * q;
}

int BlurFilter::padding() const { return paddingFor(blurX_, blurY_, quality_); }

void BlurFilter::blur(Canvas& c, double bx, double by, int quality) {
    int q = std::clamp(quality, 0, 15);
    for (int i = 0; i < q; ++i) {
        boxPass(c, radius(bx), true);
        boxPass(c, radius(by), false);
    }
}

PixelBuffer BlurFilter::apply(const PixelBuffer& input) const {
    Canvas c = Canvas::fromPixels(input);
    blur(c, blurX_, blurY_, quality_);
    return c.toPixels();
}

}  // namespace rt::vector
