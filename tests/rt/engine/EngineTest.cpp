// The engine headless on the virtual clock: frames advance the clock and are
// drawn off screen; screenshots; filters; a lost device.

#include <gtest/gtest.h>

#include "rt/engine/Engine.h"
#include "rt/filter/ColorMatrixFilter.h"
#include "rt/scene/Quad.h"
#include "support/TempDir.h"

using namespace rt;

namespace {
struct Headless {
    Runtime runtime{[] {
        Runtime::Options o;
        o.virtualClock = true;
        return o;
    }()};
    Engine engine{runtime, [] {
                      Engine::Options o;
                      o.width = 100;
                      o.height = 50;
                      return o;
                  }()};
};
}  // namespace

TEST(Engine, ATweenHalfwayThroughOnTheVirtualClock) {
    Headless h;
    auto q = make<Quad>(10, 10, 0xffffff);
    h.engine.stage().addChild(q);
    h.engine.start();
    h.engine.clock().tween(q, 1.0, {{"x", 80}});
    h.runtime.advance(500);
    EXPECT_NEAR(q->x(), 40, 1.5);  // frames fall on 1/60 s steps
    PixelBuffer px = h.engine.drawToPixels();
    int x = static_cast<int>(q->x());
    EXPECT_EQ(px.pixel(x + 5, 5), 0xffffffffu);
    EXPECT_EQ(px.pixel(x - 3, 5), 0xff000000u);
    EXPECT_GE(h.engine.framesDrawn(), 29u);
    h.engine.stop();
    h.runtime.advance(500);
    EXPECT_NEAR(q->x(), 40, 1.5);  // a stopped engine neither moves nor draws
}

TEST(Engine, RootOnTheFirstFrameAndScreenshots) {
    Headless h;
    bool created = false;
    h.engine.addEventListener(Event::ROOT_CREATED, [&](Event&) { created = true; });
    h.engine.setRoot([] {
        auto q = make<Quad>(20, 20, 0x00ff00);
        return q;
    });
    h.engine.start();
    h.runtime.advance(20);
    EXPECT_TRUE(created);
    ASSERT_TRUE(h.engine.root());
    TempDir dir;
    ASSERT_TRUE(h.engine.writeScreenshot(dir.file("shot.png")));
    PixelBuffer half = h.engine.drawToPixels(0.5);
    EXPECT_EQ(half.width(), 50);
    EXPECT_EQ(half.pixel(5, 5), 0xff00ff00u);
    EXPECT_EQ(half.pixel(15, 5), 0xff000000u);
}

TEST(Engine, ADeviceResetTellsTheStageAndDrawsAgain) {
    Headless h;
    auto q = make<Quad>(10, 10, 0xff0000);
    h.engine.stage().addChild(q);
    int restored = 0;
    h.engine.stage().addEventListener(Event::CONTEXT_RESTORED, [&](Event&) { ++restored; });
    h.engine.render();
    h.engine.deviceReset();
    h.engine.render();
    EXPECT_EQ(restored, 1);
    PixelBuffer px;
    ASSERT_TRUE(h.engine.renderer().readPixels(px));
    EXPECT_EQ(px.pixel(5, 5), 0xffff0000u);
}

TEST(Filters, ADesaturatedNodeIsDrawnGrey) {
    Headless h;
    auto q = make<Quad>(10, 10, 0xff0000);
    q->setPosition(5, 5);
    auto grey = std::make_shared<ColorMatrixFilter>();
    grey->adjustSaturation(-1);
    q->setFilter(grey);
    h.engine.stage().addChild(q);
    PixelBuffer px = h.engine.drawToPixels();
    uint32_t p = px.pixel(10, 10);
    int r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
    EXPECT_NEAR(r, 76, 2);  // 0.299 of full red
    EXPECT_EQ(r, g);
    EXPECT_EQ(g, b);
    EXPECT_EQ(px.pixel(2, 2), 0xff000000u);
    // Half desaturated (the disabled-button look is -0.8).
    auto partial = std::make_shared<ColorMatrixFilter>();
    partial->adjustSaturation(-0.8);
    q->setFilter(partial);
    px = h.engine.drawToPixels();
    p = px.pixel(10, 10);
    EXPECT_GT(int((p >> 16) & 0xff), int((p >> 8) & 0xff));
    q->setFilter(nullptr);
    px = h.engine.drawToPixels();
    EXPECT_EQ(px.pixel(10, 10), 0xffff0000u);
}
