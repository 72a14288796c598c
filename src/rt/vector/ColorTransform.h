/*
 * Folds a chain of colour changes into one value and runs it on a colour. A caller builds the
 * transform of a node with concat, parent on the outside, then calls apply on each straight
 * colour; range limits come in at apply, not while transforms are joined. The two predicates
 * compare exactly with the neutral values and change nothing.
 */
#pragma once
// Multipliers and offsets (0..255 units) per channel over straight colour,
// as the classic display list applies them to an object and its children.

#include <algorithm>
#include <cstdint>

namespace rt::vector {

struct ColorTransform {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

    ColorTransform() = default;
    ColorTransform(double rm, double gm, double bm, double am, double ro = 0, double go = 0, double bo = 0,
                   double ao = 0)
        : redMultiplier(rm),
          greenMultiplier(gm),
          blueMultiplier(bm),
          alphaMultiplier(am),
          redOffset(ro),
          greenOffset(go),
          blueOffset(bo),
          alphaOffset(ao) {}

    // Every channel painted in one colour, keeping alpha (the classic "color" setter).
    static ColorTransform solid(uint32_t rgb) {
        return ColorTransform(0, 0, 0, 1, (rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff, 0);
    }

    bool isIdentity() const {
        return redMultiplier == 1 && greenMultiplier == 1 && blueMultiplier == 1 && alphaMultiplier == 1 &&
               redOffset == 0 && greenOffset == 0 && blueOffset == 0 && alphaOffset == 0;
    }
    // True for the identity as well, since alphaMultiplier is not looked at. An alpha offset fails
    // it, because that is no plain scaling of opacity.
    bool onlyAlpha() const {
        return redMultiplier == 1 && greenMultiplier == 1 && blueMultiplier == 1 && redOffset == 0 &&
               greenOffset == 0 && blueOffset == 0 && alphaOffset == 0;
    }

    // `inner` applied first, then this: (this ∘ inner).
    ColorTransform concat(const ColorTransform& inner) const {
        ColorTransform r;
        r.redMultiplier = redMultiplier * inner.redMultiplier;
        r.greenMultiplier = greenMultiplier * inner.greenMultiplier;
        r.blueMultiplier = blueMultiplier * inner.blueMultiplier;
        r.alphaMultiplier = alphaMultiplier * inner.alphaMultiplier;
        // The outer multiplier also scales the inner offset. With inner ×2 +40 and outer ×0.5 +10,
        // the result is ×1 +30: a channel of 100 becomes 130, just as 100 → 240 → 130 does in two
        // steps.
        r.redOffset = redOffset + redMultiplier * inner.redOffset;
        r.greenOffset = greenOffset + greenMultiplier * inner.greenOffset;
        r.blueOffset = blueOffset + blueMultiplier * inner.blueOffset;
        r.alphaOffset = alphaOffset + alphaMultiplier * inner.alphaOffset;
        return r;
    }

    // Straight channels in 0..1.
    void apply(float& r, float& g, float& b, float& a) const {
        // Offsets are in 0..255 units and channels in 0..1, hence the division: 0.5 with ×0.5 +51
        // gives 0.25 + 0.2 = 0.45.
        r = clamp01(r * redMultiplier + redOffset / 255.0);
        g = clamp01(g * greenMultiplier + greenOffset / 255.0);
        b = clamp01(b * blueMultiplier + blueOffset / 255.0);
        a = clamp01(a * alphaMultiplier + alphaOffset / 255.0);
    }

    bool operator==(const ColorTransform&) const = default;

private:
    static float clamp01(double v) { return static_cast<float>(std::clamp(v, 0.0, 1.0)); }
};

}  // namespace rt::vector
