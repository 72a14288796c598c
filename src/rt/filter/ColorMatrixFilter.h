#pragma once
// A 4 x 5 colour matrix over straight RGBA (offsets in 0..255 units), with the
// usual adjustments; used to grey out disabled buttons.

#include <array>

#include "rt/filter/FragmentFilter.h"

namespace rt {

class ColorMatrixFilter : public FragmentFilter {
public:
    using Matrix20 = std::array<double, 20>;

    ColorMatrixFilter();
    explicit ColorMatrixFilter(const Matrix20& m) : m_(m) {}

    const Matrix20& matrix() const { return m_; }
    void reset();
    // -1 (grey) .. 1 (twice as saturated); applied after the current matrix.
    void adjustSaturation(double amount);
    void adjustBrightness(double amount);  // -1 .. 1
    void concat(const Matrix20& m);

    PixelBuffer apply(const PixelBuffer& input) const override;

private:
    Matrix20 m_;
};

}  // namespace rt
