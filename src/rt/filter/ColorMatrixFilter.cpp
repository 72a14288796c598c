/*
 * Recolours each pixel by itself through a matrix held row by row, five numbers for each output
 * channel. The adjustments touch no pixels: each builds a matrix and folds it into m_ with concat,
 * so their order matters, while the cost of apply stays the same.
 */
#include "rt/filter/ColorMatrixFilter.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {
constexpr ColorMatrixFilter::Matrix20 kIdentity = {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
constexpr double kLumR = 0.299, kLumG = 0.587, kLumB = 0.114;
}  // namespace

ColorMatrixFilter::ColorMatrixFilter() : m_(kIdentity) {}

void ColorMatrixFilter::reset() { m_ = kIdentity; }

void ColorMatrixFilter::concat(const Matrix20& a) {
    // result = a * m (a applied after the current matrix)
    Matrix20 r{};
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 5; ++col) {
            // The absent fifth row counts as 0 0 0 0 1, so a's own offset enters only in the last
            // column.
            double v = col == 4 ? a[row * 5 + 4] : 0;
            for (int k = 0; k < 4; ++k) v += a[row * 5 + k] * m_[k * 5 + col];
            r[row * 5 + col] = v;
        }
    m_ = r;
}

void ColorMatrixFilter::adjustSaturation(double amount) {
    // At -1, s is 0 and i is 1, so all three colour rows become the luminance weights and the
    // result is grey. The weights sum to 1, so greys keep their value at other amounts too.
    double s = amount + 1, i = 1 - s;
    double ir = i * kLumR, ig = i * kLumG, ib = i * kLumB;
    concat({ir + s, ig, ib, 0, 0, ir, ig + s, ib, 0, 0, ir, ig, ib + s, 0, 0, 0, 0, 0, 1, 0});
}

void ColorMatrixFilter::adjustBrightness(double amount) {
    double o = amount * 255;
    concat({1, 0, 0, 0, o, 0, 1, 0, 0, o, 0, 0, 1, 0, o, 0, 0, 0, 1, 0});
}

PixelBuffer ColorMatrixFilter::apply(const PixelBuffer& in) const {
    PixelBuffer out(in.width(), in.height());
    const uint8_t* s = in.data();
    uint8_t* d = out.data();
    for (size_t i = 0; i < in.byteSize(); i += 4) {
        double c[4] = {double(s[i]), double(s[i + 1]), double(s[i + 2]), double(s[i + 3])};
        for (int row = 0; row < 4; ++row) {
            const double* m = &m_[row * 5];
            double v = m[0] * c[0] + m[1] * c[1] + m[2] * c[2] + m[3] * c[3] + m[4];
            d[i + row] = static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L));
        }
    }
    return out;
}

}  // namespace rt
