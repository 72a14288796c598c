#pragma once
// Fills polygons (target pixel coordinates) into a canvas with anti-aliased
// edges: four sub-scanlines per row, exact coverage along each span.

#include <vector>

#include "rt/vector/Canvas.h"

namespace rt::vector {

using Contour = std::vector<Point>;

enum class FillRule { EvenOdd, NonZero };

struct Paint {
    float color[4] = {0, 0, 0, 1};  // premultiplied solid colour
    const Canvas* image = nullptr;  // bitmap fill instead of the colour
    Matrix toImage;                 // target pixels to image pixels
    bool repeat = true;
    bool smooth = false;
    ColorTransform ct;  // applied to bitmap fills

    static Paint solid(uint32_t rgb, double alpha, const ColorTransform& ct);
};

class Rasterizer {
public:
    static void fill(Canvas& target, const std::vector<Contour>& contours, FillRule rule, const Paint& paint,
                     const Canvas* mask = nullptr);
    // Whether a point lies inside the contours under the rule.
    static bool contains(const std::vector<Contour>& contours, FillRule rule, const Point& p);
};

}  // namespace rt::vector
