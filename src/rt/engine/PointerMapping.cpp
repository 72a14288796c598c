/*
 * Converts window or finger positions to renderer pixels, then passes those through
 * nativeToStage() for the GPU stage.
 */
#include "rt/engine/PointerMapping.h"

namespace rt {

Point PointerMapping::nativeToStage(const Point& p) const {
    if (viewport.isEmpty() || stageWidth <= 0 || stageHeight <= 0) return p;
    // With the viewport at x 100, 800 wide, and a stage 400 wide, pixel 500 lands on (500 - 100) *
    // 400 / 800 = 200.
    return Point((p.x - viewport.x) * stageWidth / viewport.width, (p.y - viewport.y) * stageHeight / viewport.height);
}

PointerMapping::Place PointerMapping::fromWindow(double x, double y) const {
    // An unknown size on either side leaves window units as pixels.
    bool sized = windowWidth > 0 && windowHeight > 0 && outputWidth > 0 && outputHeight > 0;
    // In an 800 unit window with 1600 pixels, x 100 becomes 200.
    Point native = sized ? Point(x * outputWidth / windowWidth, y * outputHeight / windowHeight) : Point(x, y);
    return {native, nativeToStage(native)};
}

PointerMapping::Place PointerMapping::fromFraction(double fx, double fy) const {
    Point native(fx * outputWidth, fy * outputHeight);
    return {native, nativeToStage(native)};
}

}  // namespace rt
