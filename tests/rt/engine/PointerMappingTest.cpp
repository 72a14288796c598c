// Window positions to the vector layer's pixels and the GPU stage's units:
// high-density windows, letterboxes both ways, no viewport.

#include <gtest/gtest.h>

#include "rt/engine/PointerMapping.h"

using namespace rt;

// A window point is first scaled to output pixels, the native point, and from there mapped through
// the viewport to stage units. Each case gives one window point with both results, and the same
// place is then sent in as fractions of the window, which must agree.
TEST(PointerMapping, WindowPositionsReachEachLayerInItsOwnCoordinates) {
    struct Case {
        const char* name;
        double windowW, windowH, outputW, outputH;
        // The viewport is in output pixels, not window units: at high density the one for a 400 x
        // 500 window is 800 wide. An empty Rect means there is none, and the stage point then
        // equals the native one.
        Rect viewport;
        double stageW, stageH;
        Point window, native, stage;
    } cases[] = {
        {"one size everywhere, no viewport", 100, 50, 100, 50, Rect(), 100, 50, {30, 20}, {30, 20}, {30, 20}},
        {"high density: two pixels a window unit",
         569,
         320,
         1138,
         640,
         Rect(0, 0, 1138, 640),
         1138,
         640,
         {100, 50},
         {200, 100},
         {200, 100}},
        {"high density, no viewport: the stage is drawn unscaled",
         50,
         25,
         100,
         50,
         Rect(),
         1138,
         640,
         {10, 5},
         {20, 10},
         {20, 10}},
        {"wider screen: bars left and right",
         1600,
         600,
         1600,
         600,
         Rect(200, 0, 1200, 600),
         1000,
         500,
         {800, 300},
         {800, 300},
         {500, 250}},
        {"the viewport's corner is the stage's",
         1600,
         600,
         1600,
         600,
         Rect(200, 0, 1200, 600),
         1000,
         500,
         {200, 0},
         {200, 0},
         {0, 0}},
        {"in the left bar: off the stage",
         1600,
         600,
         1600,
         600,
         Rect(200, 0, 1200, 600),
         1000,
         500,
         {100, 300},
         {100, 300},
         {-250.0 / 3, 250}},
        {"taller screen at high density: bars above and below",
         400,
         500,
         800,
         1000,
         Rect(0, 300, 800, 400),
         1000,
         500,
         {200, 250},
         {400, 500},
         {500, 250}},
        {"a stage drawn larger than itself",
         1000,
         1000,
         1000,
         1000,
         Rect(100, 100, 800, 400),
         400,
         200,
         {500, 300},
         {500, 300},
         {200, 100}},
        {"unknown window size: window units taken as pixels",
         0,
         0,
         800,
         600,
         Rect(0, 0, 400, 300),
         800,
         600,
         {40, 30},
         {40, 30},
         {80, 60}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PointerMapping m;
        m.windowWidth = c.windowW, m.windowHeight = c.windowH;
        m.outputWidth = c.outputW, m.outputHeight = c.outputH;
        m.viewport = c.viewport;
        m.stageWidth = c.stageW, m.stageHeight = c.stageH;
        // Take the taller screen: (200, 250) doubles to (400, 500), less the viewport's corner (0,
        // 300) is (400, 200), and times 1000 / 800 gives (500, 250). A point in a bar is not
        // clamped: (100 - 200) * 1000 / 1200 is about -83.3.
        auto at = m.fromWindow(c.window.x, c.window.y);
        EXPECT_NEAR(at.native.x, c.native.x, 1e-9);
        EXPECT_NEAR(at.native.y, c.native.y, 1e-9);
        EXPECT_NEAR(at.stage.x, c.stage.x, 1e-9);
        EXPECT_NEAR(at.stage.y, c.stage.y, 1e-9);
        // With no window size there is no fraction to take, and the division below would be by
        // zero.
        if (c.windowW <= 0) continue;
        // A finger at the same place, as parts of the window.
        auto f = m.fromFraction(c.window.x / c.windowW, c.window.y / c.windowH);
        // The expected values are those of the window path, so the two ways in cannot drift apart.
        EXPECT_NEAR(f.native.x, c.native.x, 1e-9);
        EXPECT_NEAR(f.native.y, c.native.y, 1e-9);
        EXPECT_NEAR(f.stage.x, c.stage.x, 1e-9);
        EXPECT_NEAR(f.stage.y, c.stage.y, 1e-9);
    }
}
