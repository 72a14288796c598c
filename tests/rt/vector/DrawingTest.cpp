// Pixels of the vector display list: shapes, masks, scroll rectangles, colour
// transforms, filters, the darkened and blurred snapshot, and timelines.

#include <gtest/gtest.h>

#include "rt/vector/Bitmap.h"
#include "rt/vector/BlurFilter.h"
#include "rt/vector/GlowFilter.h"
#include "rt/vector/MovieClip.h"
#include "rt/vector/Shape.h"
#include "rt/vector/Sprite.h"
#include "rt/vector/Stage.h"

using rt::PixelBuffer;
using rt::Rect;
using rt::Matrix;
using rt::Point;
using rt::Event;
using namespace rt::vector;

namespace {
uint8_t red(uint32_t p) { return (p >> 16) & 0xff; }
uint8_t alphaOf(uint32_t p) { return p >> 24; }

ShapePtr rect(uint32_t rgb, double x, double y, double w, double h) {
    auto s = make<Shape>();
    s->graphics().beginFill(rgb);
    s->graphics().drawRect(x, y, w, h);
    s->graphics().endFill();
    return s;
}
}  // namespace

TEST(VectorDrawingTest, ShapesHolesAndRoundRects) {
    auto stage = make<Stage>(100, 100);
    auto s = make<Shape>();
    auto& g = s->graphics();
    g.beginFill(0xff0000);
    g.drawRect(0, 0, 60, 60);
    g.drawRect(20, 20, 20, 20);  // a hole (even-odd)
    g.endFill();
    g.beginFill(0x00ff00, 0.5);
    g.drawRoundRect(70, 0, 30, 30, 30);
    g.endFill();
    stage->addChild(s);
    PixelBuffer px = stage->drawToPixels();
    EXPECT_EQ(px.pixel(10, 10), 0xffff0000u);
    EXPECT_EQ(px.pixel(30, 30), 0u);
    EXPECT_EQ(px.pixel(85, 15) >> 24, 128u);  // half alpha in the middle
    EXPECT_EQ(px.pixel(70, 0), 0u);           // the rounded corner is cut
    EXPECT_EQ(s->width(), 100);
    EXPECT_TRUE(s->hitTestPoint(10, 10, true));
    EXPECT_FALSE(s->hitTestPoint(30, 30, true));
    EXPECT_TRUE(s->hitTestPoint(30, 30, false));
}

TEST(VectorDrawingTest, MasksScrollRectsAndColourTransforms) {
    auto stage = make<Stage>(100, 100);
    auto holder = make<Sprite>();
    holder->addChild(rect(0xffffff, 0, 0, 100, 100));
    auto mask = make<Sprite>();
    mask->graphics().beginFill(0);
    mask->graphics().drawCircle(50, 50, 20);
    holder->addChild(mask);
    holder->setMask(mask);
    stage->addChild(holder);
    PixelBuffer px = stage->drawToPixels();
    EXPECT_EQ(px.pixel(50, 50), 0xffffffffu);
    EXPECT_EQ(px.pixel(10, 10), 0u);
    EXPECT_EQ(stage->targetAt(10, 10), nullptr);
    EXPECT_EQ(stage->targetAt(50, 50), holder.get());

    holder->setMask(nullptr);
    holder->removeChild(mask.get());
    holder->setScrollRect(Rect(0, 0, 30, 30));
    holder->setX(10);
    holder->setColorTransform(ColorTransform(0.5, 0.5, 0.5, 1));
    px = stage->drawToPixels();
    EXPECT_EQ(px.pixel(20, 20), 0xff808080u);
    EXPECT_EQ(px.pixel(45, 20), 0u);
    holder->setAlpha(0.5);
    EXPECT_EQ(alphaOf(stage->drawToPixels().pixel(20, 20)), 128);
}

TEST(VectorDrawingTest, DarkenedBlurredSnapshotOfAContainer) {
    auto stage = make<Stage>(200, 100);
    auto layer = make<Sprite>();
    layer->addChild(rect(0xff0000, 0, 0, 100, 100));
    stage->addChild(layer);

    // Drawn at half size through a matrix, blurred 6 x 6, then shown darkened to 0.3.
    auto snap = std::make_shared<BitmapData>(100, 50, true, 0);
    snap->draw(*layer, Matrix::scaling(0.5, 0.5));
    EXPECT_EQ(snap->getPixel32(20, 20), 0xffff0000u);
    EXPECT_EQ(snap->getPixel32(60, 20), 0u);
    snap->applyFilter(*snap, snap->rect(), Point(0, 0), BlurFilter(6, 6, 2));
    EXPECT_GT(snap->getPixel32(51, 20) >> 24, 0u) << "the blur spreads past the edge";
    EXPECT_LT(snap->getPixel32(49, 20) >> 24, 255u);
    EXPECT_EQ(snap->getPixel32(20, 20), 0xffff0000u);

    auto cast = make<Bitmap>(snap, true);
    cast->setScale(2);
    cast->setColorTransform(ColorTransform(0.3, 0.3, 0.3, 1));
    stage->removeChildren();
    stage->addChild(cast);
    uint32_t p = stage->drawToPixels().pixel(40, 40);
    EXPECT_NEAR(red(p), 77, 1);
    EXPECT_EQ(alphaOf(p), 255);

    snap->dispose();
    EXPECT_EQ(snap->width(), 0);
    EXPECT_EQ(stage->drawToPixels().pixel(40, 40), 0u);
}

TEST(VectorDrawingTest, GlowAndDropShadowSurroundTheObject) {
    auto stage = make<Stage>(100, 100);
    auto s = rect(0xffffff, 40, 40, 20, 20);
    stage->addChild(s);
    s->setFilters({std::make_shared<GlowFilter>(GlowFilter::dropShadow(6, 0, 0x000000, 1, 2, 2))});
    PixelBuffer px = stage->drawToPixels();
    EXPECT_EQ(px.pixel(50, 50), 0xffffffffu);
    EXPECT_GT(alphaOf(px.pixel(63, 50)), 100) << "shadow to the right";
    EXPECT_EQ(alphaOf(px.pixel(36, 50)), 0) << "none to the left";
}

TEST(VectorDrawingTest, TimelineKeepsInstancesScriptsAndPlays) {
    auto stage = make<Stage>();
    auto clip = make<MovieClip>();
    int made = 0;
    for (int f = 1; f <= 3; ++f) {
        MovieClip::Placement p;
        p.key = "dot";
        p.keyframe = f == 3 ? 3 : 1;  // frames 1-2 one keyframe, 3 another
        p.create = [&made] { ++made; return make<Shape>(); };
        p.apply = [f](DisplayObject& o) { o.setX(f == 3 ? 30 : 10); };
        clip->addPlacement(f, p);
    }
    clip->addLabel("start", 1);
    clip->addLabel("end", 3);
    std::vector<int> entered;
    clip->setFrameScript(2, [&] { entered.push_back(clip->currentFrame()); });
    clip->initTimeline();
    stage->addChild(clip);
    auto dot = clip->getChildAt(0);
    dot->setX(99);  // changed in code: kept until a keyframe moves it
    EXPECT_TRUE(clip->isPlaying());
    stage->advanceTime(1 / 60.0);
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_EQ(entered, (std::vector<int>{2}));
    EXPECT_EQ(clip->getChildAt(0), dot);
    EXPECT_EQ(dot->x(), 99);
    stage->advanceTime(1 / 60.0);
    EXPECT_EQ(dot->x(), 30);
    stage->advanceTime(1 / 60.0);  // loops to 1
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(made, 1);
    clip->gotoAndStop(2);
    EXPECT_EQ(entered.size(), 2u);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_EQ(clip->currentLabel(), "start");
    EXPECT_EQ(clip->currentFrameLabel(), "");
}
