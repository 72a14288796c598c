/*
 * Blurs a picture in two one-dimensional passes, rows then columns, which together equal a
 * two-dimensional Gaussian at far less work. Both passes run over one float array, so rounding to
 * bytes happens once, at the end. The output keeps the input's size, so the caller must leave
 * padding() pixels of room or the blur is cut at the border.
 */
#include "rt/filter/BlurFilter.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace rt {

namespace {
// Weights for offsets -r to r, divided by their sum so that an even area keeps its value. A sigma
// of 2 gives r = 6 and 13 weights. Sigma must be above 0, as it is a divisor.
std::vector<float> kernel(double sigma) {
    int r = static_cast<int>(std::ceil(3 * sigma));
    std::vector<float> k(2 * r + 1);
    double sum = 0;
    for (int i = -r; i <= r; ++i) sum += k[i + r] = static_cast<float>(std::exp(-(i * i) / (2 * sigma * sigma)));
    for (auto& v : k) v = static_cast<float>(v / sum);
    return k;
}

// One pass along rows (dx = 1) or columns; pixels outside count as transparent.
void pass(std::vector<float>& px, int w, int h, double sigma, bool horizontal) {
    if (sigma <= 0) return;
    auto k = kernel(sigma);
    int r = static_cast<int>(k.size() / 2);
    std::vector<float> out(px.size(), 0.f);
    int lines = horizontal ? h : w, len = horizontal ? w : h;
    for (int line = 0; line < lines; ++line) {
        for (int i = 0; i < len; ++i) {
            float acc[4] = {0, 0, 0, 0};
            // Near a border the window shrinks but the weights are not rescaled, so the picture
            // fades there: with r = 6, pixel 0 uses only k[6] to k[12].
            for (int j = std::max(0, i - r); j <= std::min(len - 1, i + r); ++j) {
                int x = horizontal ? j : line, y = horizontal ? line : j;
                const float* s = &px[(size_t(y) * w + x) * 4];
                float f = k[j - i + r];
                for (int c = 0; c < 4; ++c) acc[c] += s[c] * f;
            }
            int x = horizontal ? i : line, y = horizontal ? line : i;
            float* d = &out[(size_t(y) * w + x) * 4];
            for (int c = 0; c < 4; ++c) d[c] = acc[c];
        }
    }
    px.swap(out);
}
}  // namespace

BlurFilter::BlurFilter(double blurX, double blurY, double resolution)
    : blurX_(std::max(0.0, blurX)), blurY_(std::max(0.0, blurY)), resolution_(resolution > 0 ? resolution : 1) {}

int BlurFilter::reach(double blur) { return static_cast<int>(std::ceil(3 * blur * PIXELS_PER_BLUR)); }

int BlurFilter::padding() const { return std::max(reach(blurX_), reach(blurY_)); }

PixelBuffer BlurFilter::apply(const PixelBuffer& input) const {
    return gaussian(input, blurX_ * PIXELS_PER_BLUR, blurY_ * PIXELS_PER_BLUR);
}

PixelBuffer BlurFilter::gaussian(const PixelBuffer& in, double sigmaX, double sigmaY) {
    int w = in.width(), h = in.height();
    if (in.empty()) return in;
    std::vector<float> px(size_t(w) * h * 4);
    const uint8_t* s = in.data();
    for (size_t i = 0; i < px.size(); i += 4) {
        float a = s[i + 3] / 255.f;
        px[i] = s[i] * a, px[i + 1] = s[i + 1] * a, px[i + 2] = s[i + 2] * a, px[i + 3] = s[i + 3];
    }
    pass(px, w, h, sigmaX, true);
    pass(px, w, h, sigmaY, false);
    PixelBuffer out(w, h);
    uint8_t* d = out.data();
    for (size_t i = 0; i < px.size(); i += 4) {
        float a = px[i + 3];
        // A fully transparent pixel has no colour to recover, so it becomes 0 instead of dividing
        // by zero.
        float un = a > 0 ? 255.f / a : 0;
        for (int c = 0; c < 3; ++c) d[i + c] = static_cast<uint8_t>(std::clamp(std::lround(px[i + c] * un), 0L, 255L));
        d[i + 3] = static_cast<uint8_t>(std::clamp(std::lround(a), 0L, 255L));
    }
    return out;
}

}  // namespace rt
