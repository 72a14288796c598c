// Pixels of the vector display list: shapes, masks, scroll rectangles, colour
// transforms, filters, the darkened and blurred snapshot, and timelines.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "rt/render/RecordingRenderer.h"
#include "rt/vector/Bitmap.h"
#include "rt/vector/BlurFilter.h"
#include "rt/vector/GlowFilter.h"
#include "rt/vector/MovieClip.h"
#include "rt/vector/Shape.h"
#include "rt/vector/Sprite.h"
#include "rt/vector/Stage.h"

using rt::Event;
using rt::Matrix;
using rt::PixelBuffer;
using rt::Point;
using rt::Rect;
using namespace rt::vector;

namespace {
// Pixels are packed as 0xAARRGGBB, so red sits in bits 16 to 23 and alpha in the top byte:
// 0xffff0000 gives red 255 and alpha 255.
uint8_t red(uint32_t p) { return (p >> 16) & 0xff; }
uint8_t alphaOf(uint32_t p) { return p >> 24; }

// The offset goes into the drawing, not into the node's position, so a later setX() moves the
// whole picture on top of the x given here.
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
    // Half of 255 is 127.5, which rounds up to 128.
    EXPECT_EQ(px.pixel(85, 15) >> 24, 128u);  // half alpha in the middle
    EXPECT_EQ(px.pixel(70, 0), 0u);           // the rounded corner is cut
    // The width spans both fills, from 0 to 70 + 30.
    EXPECT_EQ(s->width(), 100);
    // With true the drawn outline is tested, with false only the bounding box. That is why the
    // hole at (30, 30) misses with the one and hits with the other.
    EXPECT_TRUE(s->hitTestPoint(10, 10, true));
    EXPECT_FALSE(s->hitTestPoint(30, 30, true));
    EXPECT_TRUE(s->hitTestPoint(30, 30, false));
}

TEST(VectorDrawingTest, SizeIsTakenInTheParentsSpaceWithOrWithoutAParent) {
    auto s = rect(0xff0000, 0, 0, 40, 20);
    s->setScale(0.5);
    s->setRotation(90);
    // 40 x 20 at scale 0.5 is 20 x 10, and the quarter turn swaps the sides to 10 x 20.
    EXPECT_DOUBLE_EQ(s->width(), 10);
    EXPECT_DOUBLE_EQ(s->height(), 20);
    auto parent = make<Sprite>();
    parent->setScale(3);
    parent->addChild(s);
    // The parent's scale of 3 does not enter the child's size. It shows only in the parent's own
    // width, 10 * 3 = 30.
    EXPECT_DOUBLE_EQ(s->width(), 10);
    EXPECT_DOUBLE_EQ(s->height(), 20);
    EXPECT_DOUBLE_EQ(parent->width(), 30);
}

TEST(VectorDrawingTest, MasksScrollRectsAndColourTransforms) {
    auto stage = make<Stage>(100, 100);
    auto holder = make<Sprite>();
    holder->addChild(rect(0xffffff, 0, 0, 100, 100));
    auto mask = make<Sprite>();
    // The mask is black while the content is white, so a white centre below proves that the mask
    // gives only its outline and is not painted itself.
    mask->graphics().beginFill(0);
    mask->graphics().drawCircle(50, 50, 20);
    holder->addChild(mask);
    holder->setMask(mask);
    stage->addChild(holder);
    PixelBuffer px = stage->drawToPixels();
    EXPECT_EQ(px.pixel(50, 50), 0xffffffffu);
    // (10, 10) is about 57 pixels from the centre of a circle of radius 20, so it is neither drawn
    // nor, as the next check shows, a mouse target.
    EXPECT_EQ(px.pixel(10, 10), 0u);
    EXPECT_EQ(stage->targetAt(10, 10), nullptr);
    EXPECT_EQ(stage->targetAt(50, 50), holder.get());

    holder->setMask(nullptr);
    // Once it no longer serves as a mask, the circle would be an ordinary child painted in black,
    // so it has to leave the list as well.
    holder->removeChild(mask.get());
    // The scroll rectangle is in the holder's own space. With x at 10 it shows stage columns 10 to
    // 39, so column 20 is drawn and column 45 is cut.
    holder->setScrollRect(Rect(0, 0, 30, 30));
    holder->setX(10);
    holder->setColorTransform(ColorTransform(0.5, 0.5, 0.5, 1));
    px = stage->drawToPixels();
    // White times 0.5 is 127.5, rounded to 0x80 in each colour, while the alpha multiplier of 1
    // leaves the pixel opaque.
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
    // The 100-pixel square lands on columns 0 to 49 of the snapshot, which puts its right edge at
    // x = 50. The blur checks look at either side of that edge.
    snap->draw(*layer, Matrix::scaling(0.5, 0.5));
    EXPECT_EQ(snap->getPixel32(20, 20), 0xffff0000u);
    EXPECT_EQ(snap->getPixel32(60, 20), 0u);
    // Source and target are the same bitmap, so the filter must not read pixels it has already
    // overwritten. (20, 20) is far enough from the edges to keep its full red.
    snap->applyFilter(*snap, snap->rect(), Point(0, 0), BlurFilter(6, 6, 2));
    EXPECT_GT(snap->getPixel32(51, 20) >> 24, 0u) << "the blur spreads past the edge";
    EXPECT_LT(snap->getPixel32(49, 20) >> 24, 255u);
    EXPECT_EQ(snap->getPixel32(20, 20), 0xffff0000u);

    auto cast = make<Bitmap>(snap, true);
    // Doubling undoes the half-size drawing: stage pixel (40, 40) shows snapshot pixel (20, 20).
    cast->setScale(2);
    cast->setColorTransform(ColorTransform(0.3, 0.3, 0.3, 1));
    // The red layer has to go, or it would show through at (40, 40) once the snapshot is disposed
    // and the last check would not find a clear pixel.
    stage->removeChildren();
    stage->addChild(cast);
    uint32_t p = stage->drawToPixels().pixel(40, 40);
    // 255 * 0.3 is 76.5, so the tolerance of 1 accepts rounding either way.
    EXPECT_NEAR(red(p), 77, 1);
    EXPECT_EQ(alphaOf(p), 255);

    // The bitmap on the stage shares this data rather than a copy. Disposing it empties what the
    // bitmap shows, though the node itself is still in the list.
    snap->dispose();
    EXPECT_EQ(snap->width(), 0);
    EXPECT_EQ(stage->drawToPixels().pixel(40, 40), 0u);
}

TEST(VectorDrawingTest, GlowAndDropShadowSurroundTheObject) {
    auto stage = make<Stage>(100, 100);
    auto s = rect(0xffffff, 40, 40, 20, 20);
    stage->addChild(s);
    // Distance 6 at angle 0 moves the shadow to columns 46 to 65. Column 63 is outside the square
    // but under the shadow; column 36 is ten pixels short of it, beyond the reach of a blur of 2.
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
        // The same key on all three frames means one instance lives through the whole timeline, so
        // create runs once, even across the keyframe at 3 and the loop back to 1.
        p.key = "dot";
        p.keyframe = f == 3 ? 3 : 1;  // frames 1-2 one keyframe, 3 another
        p.create = [&made] {
            ++made;
            return make<Shape>();
        };
        // Placement values are applied when the playhead enters another keyframe, not on every
        // frame: frame 2 shares keyframe 1 and leaves x alone, frame 3 sets it to 30.
        p.apply = [f](DisplayObject& o) { o.setX(f == 3 ? 30 : 10); };
        clip->addPlacement(f, p);
    }
    clip->addLabel("start", 1);
    clip->addLabel("end", 3);
    std::vector<int> entered;
    // The script captures the local clip pointer by reference, so the clip does not own itself
    // through its own script.
    clip->setFrameScript(2, [&] { entered.push_back(clip->currentFrame()); });
    clip->initTimeline();
    stage->addChild(clip);
    auto dot = clip->getChildAt(0);
    dot->setX(99);  // changed in code: kept until a keyframe moves it
    EXPECT_TRUE(clip->isPlaying());
    // One step of 1/60 second moves the playhead by exactly one frame here, and the script of the
    // frame it enters runs within that call.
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
    // Jumping to a frame runs its script just as playing into it does, hence the second entry.
    clip->gotoAndStop(2);
    EXPECT_EQ(entered.size(), 2u);
    EXPECT_FALSE(clip->isPlaying());
    // currentLabel() reports the last label at or before the playhead, "start" from frame 1.
    // currentFrameLabel() looks at the frame itself, and frame 2 has none.
    EXPECT_EQ(clip->currentLabel(), "start");
    EXPECT_EQ(clip->currentFrameLabel(), "");
}

// A decoded picture stays 8-bit; drawn, read and copied it gives exactly what
// its float copy gives, and drawing into it leaves the pixels it came from alone.
TEST(VectorDrawingTest, PicturesKeptAsBytesDrawAsTheirFloatCopies) {
    // The formulas give varied alphas, including a wrap: at (6, 4) the sum is 222 + 44 = 266,
    // which becomes 10.
    PixelBuffer px(7, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            px.setPixel(
                x, y,
                (uint32_t((x * 37 + y * 11) % 256) << 24) | uint32_t(x * 40) << 16 | uint32_t(y * 60) << 8 | 0x33);
    // Premultiplied floats cannot keep the colour of a clear pixel, so the byte picture must not
    // let this one show either if the two are to agree.
    px.setPixel(0, 0, 0x00ff00ff);  // clear, with a colour
    auto bytes = BitmapData::fromPixels(px);
    auto floats = BitmapData::fromCanvas(Canvas::fromPixels(px));
    ASSERT_TRUE(bytes->canvas().holdsBytes());
    ColorTransform tint;
    tint.redMultiplier = 0.5;
    tint.blueOffset = 40;
    struct Case {
        const char* what;
        Matrix m;
        bool smooth;
        ColorTransform ct;
    };
    // An unturned whole-pixel move, a smoothed turn and a tinted enlargement sample the source in
    // different ways, and each must give the same result from bytes as from floats.
    for (const Case& c : {Case{"aligned", Matrix::translation(3, 2), false, {}},
                          Case{"turned smooth", Matrix(3.1, 1.0, -0.6, 2.0, 1.5, 0.5), true, {}},
                          Case{"nearest tinted", Matrix::scaling(2, 2), false, tint}}) {
        SCOPED_TRACE(c.what);
        PixelBuffer drawn[2];
        for (int k = 0; k < 2; ++k) {
            // The background is partly clear and coloured, so a difference in how the source is
            // laid over it would show too.
            BitmapData target(40, 30, true, 0x20102030);
            target.draw(k == 0 ? *bytes : *floats, c.m, c.ct, std::nullopt, c.smooth);
            drawn[k] = target.toPixels();
        }
        // Equal encodings stand for equal pictures, which compares all pixels in one check.
        EXPECT_EQ(drawn[0].encodePng(), drawn[1].encodePng());
    }
    EXPECT_EQ(bytes->toPixels().encodePng(), floats->toPixels().encodePng());
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) EXPECT_EQ(bytes->getPixel32(x, y), floats->getPixel32(x, y));

    auto copy = bytes->clone();
    // Writing to the copy turns that copy into floats. The bitmap it was cloned from and the
    // buffer behind both must keep their old pixel.
    copy->setPixel32(1, 1, 0xff00ff00);
    EXPECT_FALSE(copy->canvas().holdsBytes());
    EXPECT_EQ(copy->getPixel32(1, 1), 0xff00ff00u);
    EXPECT_EQ(bytes->getPixel32(1, 1), floats->getPixel32(1, 1));
    // The value is the fill formula at (1, 1): alpha 37 + 11 = 48, red 40, green 60, blue 0x33.
    EXPECT_EQ(px.pixel(1, 1), (uint32_t(48) << 24) | uint32_t(40) << 16 | uint32_t(60) << 8 | 0x33);
}

// The stage composes a new picture only for changes that can show: the
// texture it hands the renderer keeps its version otherwise.
TEST(VectorDrawingTest, OnlyChangesThatCanShowRecomposeTheStage) {
    auto stage = make<Stage>(20, 20);
    rt::RecordingRenderer out(20, 20);
    // Renders one frame and returns the version of the texture drawn last, or 0 if nothing was
    // drawn; the check on the first version rules out that 0.
    auto version = [&] {
        out.begin(0);
        stage->render(out);
        out.end();
        return out.commands.empty() ? 0 : out.commands.back().quad.texture->version;
    };
    auto onStage = rect(0xff0000, 0, 0, 5, 5);
    stage->addChild(onStage);
    auto first = version();
    ASSERT_NE(first, 0u);
    EXPECT_EQ(version(), first);

    struct Step {
        const char* what;
        std::function<void()> change;
        bool shows;
    };
    auto offList = make<Sprite>();
    auto offChild = rect(0x00ff00, 0, 0, 5, 5);
    offList->addChild(offChild);
    auto hidden = make<Sprite>();
    auto hiddenChild = rect(0x0000ff, 0, 0, 5, 5);
    hidden->addChild(hiddenChild);
    // The green square stands at columns 6 to 10 by the time this mask is set. At columns 0 to 2
    // the mask hides it whole; moved to 7 it uncovers a part, so both steps change the picture.
    auto mask = rect(0xffffff, 0, 0, 3, 3);
    // The steps build on one another and must run in this order: a node moved off the list in the
    // first is on the stage by the third.
    for (const Step& s : {Step{"a node off the list moves", [&] { offChild->setX(4); }, false},
                          Step{"it is added", [&] { stage->addChild(offList); }, true},
                          Step{"a node on the stage moves", [&] { offChild->setX(6); }, true},
                          // Nothing of it is drawn: the picture stays.
                          Step{"a hidden branch is added",
                               [&] {
                                   hidden->setVisible(false);
                                   stage->addChild(hidden);
                               },
                               false},
                          Step{"a node under it moves", [&] { hiddenChild->setAlpha(0.5); }, false},
                          Step{"the branch shows", [&] { hidden->setVisible(true); }, true},
                          Step{"a node hides", [&] { onStage->setVisible(false); }, true},
                          Step{"a mask off the list is set", [&] { offList->setMask(mask); }, true},
                          Step{"the mask moves over the node", [&] { mask->setX(7); }, true},
                          Step{"the same flag again", [&] { offList->setCacheAsBitmap(false); }, false}}) {
        SCOPED_TRACE(s.what);
        // Rendering before the change settles whatever the earlier steps left, so a new version
        // can come only from this step.
        auto before = version();
        s.change();
        EXPECT_EQ(version() != before, s.shows);
    }
}

// Float pixels back to bytes: every straight-alpha byte pixel that holds any
// alpha comes back as it was, and pixels blended at the edges of opaque, half
// and clear fills give the rounding of colour over alpha, whole or by part.
// Rendered text arrives as straight-alpha bytes: each is premultiplied, scaled
// by the run's alpha, laid over what is there, and cut at the canvas's edges.
TEST(VectorDrawingTest, StraightAlphaBytesAreLaidOverAndCutAtTheEdges) {
    // Two rows of three pixels, each row padded to 16 bytes.
    uint8_t bytes[32] = {};
    const uint8_t row0[12] = {255, 0, 0, 255, 0, 255, 0, 128, 9, 9, 9, 0};
    const uint8_t row1[12] = {0, 0, 255, 255, 255, 255, 255, 51, 0, 0, 0, 255};
    std::copy(row0, row0 + 12, bytes);
    std::copy(row1, row1 + 12, bytes + 16);
    Canvas canvas(3, 3);
    // Colours given to blend() are premultiplied: 0.25 at alpha 0.5 is a half-clear middle grey.
    const float grey[4] = {0.25f, 0.25f, 0.25f, 0.5f};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) canvas.blend(x, y, grey, 1);
    // Starting at x = -1, source column 1 lands on canvas column 0 and column 2 on column 1. Row 0
    // lands on canvas row 2, the last one.
    canvas.blendRgba(bytes, 16, 3, 2, -1, 2, 0.5f);  // the first column and the second row fall off

    // The expected pixel is source-over in premultiplied form. For the half-clear green, a is 128
    // / 255 * 0.5, about 0.251, so green becomes 0.251 + 0.25 * 0.749, about 0.438, and alpha
    // about 0.625.
    auto over = [&](const uint8_t* p) {
        float a = p[3] / 255.0f * 0.5f, k = 1 - a;
        return std::array<float, 4>{p[0] / 255.0f * a + grey[0] * k, p[1] / 255.0f * a + grey[1] * k,
                                    p[2] / 255.0f * a + grey[2] * k, a + grey[3] * k};
    };
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            SCOPED_TRACE(testing::Message() << "pixel " << x << ", " << y);
            std::array<float, 4> want{grey[0], grey[1], grey[2], grey[3]};
            if (y == 2 && x == 0) want = over(row0 + 4);  // the clear third pixel leaves its place as it was
            for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(canvas.at(x, y)[i], want[static_cast<size_t>(i)]);
        }
}

TEST(VectorDrawingTest, PremultipliedPixelsComeBackAsTheirBytes) {
    PixelBuffer all(256, 256);
    // Each row is one alpha and each column one colour value, so every pair of the two is tried in
    // the red channel.
    for (int a = 0; a < 256; ++a)
        for (int c = 0; c < 256; ++c)
            all.setPixel(c, a, uint32_t(a) << 24 | uint32_t(c) << 16 | uint32_t(255 - c) << 8 | uint32_t(c / 2));
    // Floats make the round trip possible at low alpha: at alpha 1 of 255, premultiplied bytes
    // could hold only 0 or 1, and the colours could not be told apart again.
    PixelBuffer back = Canvas::fromPixels(all).toPixels();
    for (int a = 0; a < 256; ++a)
        for (int c = 0; c < 256; ++c)
            ASSERT_EQ(back.pixel(c, a), a == 0 ? 0u : all.pixel(c, a)) << "colour " << c << ", alpha " << a;

    Canvas canvas(24, 8);
    const float opaque[4] = {0.8f, 0.2f, 0.4f, 1.0f}, half[4] = {0.25f, 0.1f, 0.05f, 0.5f}, clear[4] = {0, 0, 0, 0};
    const float* fills[] = {opaque, half, clear};
    const float coverage[] = {1.0f, 0.75f, 0.5f, 0.25f, 1.0f / 3, 0.0f};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 24; ++x) {
            // The first fill goes by bands of eight columns and the second by diagonals, so
            // opaque, half and clear fills meet over each other at many coverages.
            canvas.blend(x, y, fills[(x / 8) % 3], coverage[y % 6]);
            canvas.blend(x, y, fills[(x + y) % 3], coverage[(x + 2) % 6]);
        }
    auto expected = [](const float* p) {
        auto byte = [](float v) { return static_cast<uint32_t>(std::clamp(std::lround(v * 255.0f), 0L, 255L)); };
        float a = p[3];
        // Clear pixels return early, since dividing by their alpha would be a division by zero.
        if (a <= 0) return 0u;
        return byte(a) << 24 | byte(p[0] / a) << 16 | byte(p[1] / a) << 8 | byte(p[2] / a);
    };
    PixelBuffer whole = canvas.toPixels(), part(24, 8);
    // The right and bottom edges are exclusive: columns 3 to 19 and rows 1 to 6 are written, and
    // the rest of the buffer keeps its initial 0.
    canvas.toPixels(part, IntRect{3, 1, 20, 7});
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 24; ++x) {
            SCOPED_TRACE(testing::Message() << "pixel " << x << ", " << y);
            EXPECT_EQ(whole.pixel(x, y), expected(canvas.at(x, y)));
            bool inside = x >= 3 && x < 20 && y >= 1 && y < 7;
            EXPECT_EQ(part.pixel(x, y), inside ? expected(canvas.at(x, y)) : 0u);
        }
}
