#pragma once
// Where a window position lands on each layer. The vector layer is drawn in the
// renderer's own pixels, the GPU stage into the viewport (in those pixels) at
// its own size; window positions come in window units, which are not pixels on
// high-density screens.

#include "rt/geom/Point.h"
#include "rt/geom/Rect.h"

namespace rt {

struct PointerMapping {
    double windowWidth = 0, windowHeight = 0;  // window units
    double outputWidth = 0, outputHeight = 0;  // renderer pixels
    Rect viewport;                             // renderer pixels; empty: the stage drawn at (0, 0) unscaled
    double stageWidth = 0, stageHeight = 0;    // the GPU stage's own units

    struct Place {
        Point native;  // the vector layer's (and the application stage's) coordinates
        Point stage;   // the GPU stage's coordinates
    };

    // A window position in window units.
    Place fromWindow(double x, double y) const;
    // A finger position as parts of the window (0..1).
    Place fromFraction(double fx, double fy) const;
    // A renderer pixel to the GPU stage: the inverse of the viewport transform.
    Point nativeToStage(const Point& native) const;
};

}  // namespace rt
