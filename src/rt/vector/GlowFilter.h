#pragma once
// A coloured, blurred copy of the object's alpha drawn around it (or inside it),
// optionally shifted: the classic glow and, with a distance, the drop shadow.

#include <cstdint>

#include "rt/filter/FragmentFilter.h"

namespace rt::vector {

class GlowFilter : public FragmentFilter {
public:
    struct Options {
        uint32_t color = 0xff0000;
        double alpha = 1;
        double blurX = 6, blurY = 6;
        double strength = 2;
        int quality = 1;
        bool inner = false;
        bool knockout = false;    // only the glow is left
        bool hideObject = false;  // the shadow without the object on top
        double distance = 0;      // shift of the glow (a drop shadow)
        double angle = 45;        // degrees
    };

    GlowFilter() = default;
    explicit GlowFilter(const Options& o) : o_(o) {}
    // The classic drop shadow: distance 4 at 45 degrees, black, blur 4.
    static Options dropShadow(double distance = 4, double angle = 45, uint32_t color = 0, double alpha = 1,
                              double blurX = 4, double blurY = 4, double strength = 1, int quality = 1);

    const Options& options() const { return o_; }
    int padding() const override;
    PixelBuffer apply(const PixelBuffer& input) const override;

private:
    Options o_;
};

}  // namespace rt::vector
