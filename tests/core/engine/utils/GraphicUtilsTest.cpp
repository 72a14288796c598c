/*
 * Checks the GraphicUtils helpers: colour matrices and tints, cutting pictures into tiles, drawing
 * segments, hole masks, stopping and starting nested clips, rasterizing, and finding children by
 * name. The expected numbers are worked out independently in the tests, either by formula or from
 * a picture whose pixels encode their own position. Bad input is expected to give an empty result,
 * in several cases with a log entry, so the fixture resets the static state around each test and
 * looks messages up in the log.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <stdexcept>

#include "engine/debug/Debug.h"
#include "engine/utils/GraphicUtils.h"
#include "rt/core/StaticState.h"
#include "rt/vector/BitmapData.h"
#include "rt/vector/MovieClip.h"
#include "rt/vector/Shape.h"

namespace {

using M = rt::ColorMatrixFilter::Matrix20;
// The three weights add up to 1, so a grey pixel keeps its value when it is desaturated.
constexpr double LR = 0.212671, LG = 0.71516, LB = 0.072169;

class GraphicUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::StaticState::resetAll();
        Debug::setEcho(false);
    }
    void TearDown() override { rt::StaticState::resetAll(); }
    // Searches the whole log for a piece of text, so neither the order nor the number of messages
    // is checked.
    static bool logged(const std::string& text) { return Debug::getAllLog().find(text) != std::string::npos; }
};

// The ASSERT leaves just this helper when the filter is null, which is enough to keep the loop
// from dereferencing it.
void expectMatrix(const GraphicUtils::ColorMatrixPtr& f, const M& want) {
    ASSERT_TRUE(f);
    for (int i = 0; i < 20; ++i) EXPECT_NEAR(f->matrix()[i], want[i], 1e-12) << "entry " << i;
}

// Builds the expected matrix row by row, with four factors and an offset in each. It blends
// between the picture at t = 0 and its grey at t = 1. A negative t moves colours away from grey,
// so t = -1 doubles their distance from it.
M desaturated(double t, double oR, double oG, double oB) {
    return {LR * t + 1 - t,
            LG * t,
            LB * t,
            0,
            oR,
            LR * t,
            LG * t + 1 - t,
            LB * t,
            0,
            oG,
            LR * t,
            LG * t,
            LB * t + 1 - t,
            0,
            oB,
            0,
            0,
            0,
            1,
            0};
}

TEST_F(GraphicUtilsTest, EachMatrixFollowsItsFormula) {
    const M identity{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
    expectMatrix(GraphicUtils::filterDesaturation(0), identity);
    // A single offset goes to all three channels. When separate channel offsets are given they
    // replace it, so further down 9 is dropped in favour of 10, 30 and 40.
    expectMatrix(GraphicUtils::filterDesaturation(1, 20), desaturated(1, 20, 20, 20));
    expectMatrix(GraphicUtils::filterDesaturation(0.4, 5), desaturated(0.4, 5, 5, 5));
    expectMatrix(GraphicUtils::filterDesaturation(1, 0, 0, 30, 40), desaturated(1, 0, 0, 0));  // red 0: no offsets
    expectMatrix(GraphicUtils::filterDesaturation(1, 9, 10, 30, 40), desaturated(1, 10, 30, 40));
    // The sign turns round: saturation -100 is full desaturation, t = 1, and +100 is t = -1.
    expectMatrix(GraphicUtils::setSaturation(-100), desaturated(1, 0, 0, 0));
    expectMatrix(GraphicUtils::setSaturation(100), desaturated(-1, 0, 0, 0));
    expectMatrix(GraphicUtils::setContrast(0), identity);
    expectMatrix(GraphicUtils::setBrightness(0), identity);
    // The factor 2 comes with the offset -128, so the middle stays where it is: 2 * 128 - 128 =
    // 128.
    expectMatrix(GraphicUtils::setContrast(100),
                 M{2, 0, 0, 0, -128, 0, 2, 0, 0, -128, 0, 0, 2, 0, -128, 0, 0, 0, 1, 0});
    expectMatrix(GraphicUtils::setBrightness(50), M{1, 0, 0, 0, 51, 0, 1, 0, 0, 51, 0, 0, 1, 0, 51, 0, 0, 0, 1, 0});
    // With the amount 0.6 each channel keeps m = 0.4 of its own value, and the remaining 0.6 is
    // the pixel's luminance times the colour's share, for red 146 / 255.
    const double r = 0x92 / 255.0, g = 0x84 / 255.0, b = 0xE2 / 255.0, a = 0.6, m = 1 - a;
    expectMatrix(GraphicUtils::colorize(0x9284E2, a), M{a * r * LR + m,
                                                        a * r * LG,
                                                        a * r * LB,
                                                        0,
                                                        0,
                                                        a * g * LR,
                                                        a * g * LG + m,
                                                        a * g * LB,
                                                        0,
                                                        0,
                                                        a * b * LR,
                                                        a * b * LG,
                                                        a * b * LB + m,
                                                        0,
                                                        0,
                                                        0,
                                                        0,
                                                        0,
                                                        1,
                                                        0});
}

TEST_F(GraphicUtilsTest, ConcatenationAppliesTheFiltersInOrder) {
    // An empty list gives null rather than an identity filter, and a list of one gives back that
    // same filter, not a copy.
    EXPECT_FALSE(GraphicUtils::concatColorMatrixFilters({}));
    auto one = GraphicUtils::setContrast(30);
    EXPECT_EQ(GraphicUtils::concatColorMatrixFilters({one}), one);
    // Brightness and contrast do not commute, so a product built in the wrong order would give
    // other numbers.
    const std::vector<GraphicUtils::ColorMatrixPtr> three{
        GraphicUtils::setBrightness(20), GraphicUtils::setContrast(50), GraphicUtils::colorize(0x336699, 0.5)};
    auto product = GraphicUtils::concatColorMatrixFilters(three);
    // Applies a matrix to one colour. The fifth entry of a row is added as it is, and nothing is
    // clamped to 0..255, because clamping between the steps would make them differ from the single
    // product.
    auto apply = [](const M& mx, std::array<double, 4> c) {
        std::array<double, 4> o{};
        for (int row = 0; row < 4; ++row) {
            o[row] = mx[row * 5 + 4];
            for (int k = 0; k < 4; ++k) o[row] += mx[row * 5 + k] * c[k];
        }
        return o;
    };
    std::array<double, 4> c{40, 120, 200, 255};
    // The first filter of the list works on the colour first, and each later one on the result
    // before it.
    for (const auto& f : three) c = apply(f->matrix(), c);
    const auto once = apply(product->matrix(), {40, 120, 200, 255});
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(once[i], c[i], 1e-9);
}

TEST_F(GraphicUtilsTest, TintAtBothEnds) {
    EXPECT_TRUE(GraphicUtils::tint(0x336699, 0).isIdentity());
    EXPECT_EQ(GraphicUtils::tint(0x336699, 1), rt::vector::ColorTransform::solid(0x336699));
    // Half a tint keeps half of the pixel and adds half of the colour: green 0x66 is 102, so the
    // offset is 51. Alpha is left alone.
    const auto half = GraphicUtils::tint(0x336699, 0.5);
    EXPECT_DOUBLE_EQ(half.redMultiplier, 0.5);
    EXPECT_DOUBLE_EQ(half.greenOffset, 0x66 * 0.5);
    EXPECT_DOUBLE_EQ(half.alphaMultiplier, 1);
}

// A picture whose pixel at (x, y) tells its place.
rt::vector::BitmapPtr picture(int w, int h) {
    // The pixel holds x above the low 12 bits and y within them, so positions stay distinct up to
    // 4095 each way. The alpha is full, which tells picture pixels from transparent padding.
    auto data = std::make_shared<rt::vector::BitmapData>(w, h, true, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) data->setPixel32(x, y, 0xff000000u | (uint32_t(x) << 12) | uint32_t(y));
    return rt::vector::make<rt::vector::Bitmap>(data);
}

TEST_F(GraphicUtilsTest, TilesForEvenUnevenAndOverlappingCuts) {
    auto image = picture(600, 400);
    // 600 / 100 gives 6 columns and 400 / 100 gives 4 rows. Tiles are numbered along the rows, so
    // index 7 is 6 + 1, the second tile of the second row.
    auto even = GraphicUtils::sliceImage(image, 100, 100);
    ASSERT_EQ(even.size(), 24u);
    EXPECT_EQ(even.front()->name(), "part_0");
    EXPECT_EQ(even.back()->name(), "part_23");
    EXPECT_EQ(even[7]->bitmapData()->getPixel32(0, 0), image->bitmapData()->getPixel32(100, 100));  // row 1, column 1

    // 400 / 150 is not whole, so a third row is added for the rest. It starts at y = 300 and has
    // 100 rows of picture. The tile keeps its full size, which is why row 120 is transparent.
    auto uneven = GraphicUtils::sliceImage(image, 150, 150);
    ASSERT_EQ(uneven.size(), 12u);  // 3 rows of 4
    const auto& last = uneven.back()->bitmapData();
    EXPECT_EQ(last->width(), 150);
    EXPECT_EQ(last->getPixel32(0, 0), image->bitmapData()->getPixel32(450, 300));
    EXPECT_EQ(last->getPixel32(10, 120) >> 24, 0u);  // below the picture: transparent

    auto half = picture(300, 300);
    half->setScale(0.5);  // shown 150 x 150: tiles of 50 shown are 100 pixels
    // The part size is measured as shown, so 150 / 50 gives 3 tiles each way. Each tile takes over
    // the scale 0.5 and so still shows 50 wide.
    auto scaled = GraphicUtils::sliceImage(half, 50, 50);
    ASSERT_EQ(scaled.size(), 9u);
    EXPECT_EQ(scaled[0]->bitmapData()->width(), 100);
    EXPECT_DOUBLE_EQ(scaled[0]->scaleX(), 0.5);

    auto grid = picture(300, 300);
    // The overlap is added on the sides that have a neighbour. A corner tile grows once, to 110,
    // the middle one on both sides, to 120, and it therefore starts at 100 - 10 = 90. Tile 1 is in
    // the middle of the top row, so it is 120 wide and 110 high.
    auto over = GraphicUtils::sliceImageOverlap(grid, 100, 100, 10, 10);
    ASSERT_EQ(over.size(), 9u);
    EXPECT_EQ(over[0]->bitmapData()->width(), 110);
    EXPECT_EQ(over[0]->bitmapData()->height(), 110);
    EXPECT_EQ(over[8]->bitmapData()->width(), 110);
    EXPECT_EQ(over[4]->bitmapData()->width(), 120);
    EXPECT_EQ(over[4]->bitmapData()->height(), 120);
    EXPECT_EQ(over[4]->bitmapData()->getPixel32(0, 0), grid->bitmapData()->getPixel32(90, 90));
    EXPECT_EQ(over[1]->bitmapData()->width(), 120);
    EXPECT_EQ(over[1]->bitmapData()->height(), 110);
}

TEST_F(GraphicUtilsTest, BadCutsAndPicturesWithoutPixelsGiveNoTiles) {
    auto image = picture(60, 40);
    const double nan = std::nan(""), inf = INFINITY;
    // Zero, negative, not-a-number, infinite, and a part smaller than one pixel. None of them
    // gives a usable number of tiles, so they have to be refused before any division or loop
    // relies on them.
    const std::pair<double, double> cuts[] = {{0, 10}, {10, 0}, {-5, 10}, {nan, 10}, {10, inf}, {0.2, 0.2}};
    for (const auto& [w, h] : cuts) {
        SCOPED_TRACE(testing::Message() << w << " x " << h);
        EXPECT_TRUE(GraphicUtils::sliceImage(image, w, h).empty());
        EXPECT_TRUE(GraphicUtils::sliceImageOverlap(image, w, h, 2, 2).empty());
    }
    EXPECT_TRUE(GraphicUtils::sliceImageOverlap(image, 10, 10, nan, 0).empty());
    // Three ways to have no pixels: a bitmap without data, a null pointer, and data that has been
    // disposed of.
    EXPECT_TRUE(GraphicUtils::sliceImage(rt::vector::make<rt::vector::Bitmap>(), 10, 10).empty());
    EXPECT_TRUE(GraphicUtils::sliceImage(nullptr, 10, 10).empty());
    auto disposed = picture(20, 20);
    disposed->bitmapData()->dispose();
    EXPECT_TRUE(GraphicUtils::sliceImageOverlap(disposed, 10, 10).empty());
    EXPECT_TRUE(logged("GraphicUtils::sliceImage - bad part size"));
    EXPECT_TRUE(logged("GraphicUtils::sliceImageOverlap - bad part size"));
    EXPECT_TRUE(logged("GraphicUtils::sliceImage - the image has no pixels"));
    EXPECT_TRUE(logged("GraphicUtils::sliceImageOverlap - the image has no pixels"));
}

TEST_F(GraphicUtilsTest, ASegmentFromThreeHundredToSixtyDegreesCrossesTheTop) {
    rt::vector::Sprite holder;
    holder.graphics().beginFill(0xff0000);
    holder.graphics().drawRect(-500, -500, 10, 10);  // cleared first
    // The centre is (200, 200) and the radius 100, with angles counted from the top. From 300 the
    // sweep goes on through 0 to 60, so it covers 120 degrees and not the 240 of the way back.
    GraphicUtils::drawSegment(holder, 300, 60, 100, 200, 200, 0x00ff00);
    const rt::Rect b = holder.graphics().bounds();
    // The sides end 60 degrees from the top, at 200 - 86.6 and 200 + 86.6. The arc reaches y =
    // 100, and the lowest point is the tip at the centre. The rectangle drawn before would have
    // pulled these bounds out to -500.
    EXPECT_NEAR(b.x, 200 - 100 * std::sin(M_PI / 3), 1e-9);
    EXPECT_NEAR(b.right(), 200 + 100 * std::sin(M_PI / 3), 1e-9);
    EXPECT_NEAR(b.y, 100, 1e-9);
    EXPECT_NEAR(b.bottom(), 200, 1e-9);
    EXPECT_TRUE(holder.graphics().hitTest(rt::Point(200, 130)));
    EXPECT_FALSE(holder.graphics().hitTest(rt::Point(200, 260)));
    // This point is about 81 from the centre, so within the radius, but it lies some 83 degrees
    // from the top, beyond the 60 of the side.
    EXPECT_FALSE(holder.graphics().hitTest(rt::Point(120, 190)));  // outside the wedge's sides
}

TEST_F(GraphicUtilsTest, AHoleMaskIsReplacedByTheNextOne) {
    auto obj = rt::vector::make<rt::vector::Sprite>();
    obj->setName("panel");
    obj->graphics().beginFill(0x808080);
    obj->graphics().drawRect(0, 0, 200, 100);
    GraphicUtils::addMaskHole(obj, {{10, 10, 50, 50, 8}});
    // The second call has to take the first mask out before adding its own, or the object would
    // collect one child for each call.
    GraphicUtils::addMaskHole(obj, {{100, 20, 40, 40}, {120, 30, 40, 40}}, 4);
    ASSERT_EQ(obj->numChildren(), 1);
    auto hole = std::dynamic_pointer_cast<rt::vector::Sprite>(obj->getChildAt(0));
    ASSERT_TRUE(hole);
    EXPECT_EQ(hole->name(), "panel_maskHole");
    // The mask is a child of the object as well as its mask, so removing it has to undo both.
    EXPECT_EQ(obj->mask(), hole);
    EXPECT_TRUE(obj->cacheAsBitmap());
    EXPECT_EQ(hole->filters().size(), 1u);
    const auto& g = hole->graphics();
    EXPECT_TRUE(g.hitTest(rt::Point(30, 30)));    // the first hole is gone
    EXPECT_FALSE(g.hitTest(rt::Point(105, 25)));  // a hole
    // The two holes share the area from (120, 30) to (140, 60), and this point lies in it.
    EXPECT_TRUE(g.hitTest(rt::Point(130, 45)));   // where two holes overlap: filled again
    GraphicUtils::removeMaskHole(obj);
    EXPECT_EQ(obj->numChildren(), 0);
    EXPECT_FALSE(obj->mask());
}

TEST_F(GraphicUtilsTest, StopAllAnimationReachesAChildOfALaterFrame) {
    auto clip = rt::vector::make<rt::vector::MovieClip>();
    clip->setTotalFrames(3);
    std::vector<rt::vector::MovieClipPtr> made;
    // The child does not exist until frame 3 is entered. Stopping what is on show in frame 1 would
    // miss it, so the walk has to visit each frame.
    clip->addPlacement(3, {"late",
                           [&] {
                               auto child = rt::vector::make<rt::vector::MovieClip>();
                               child->setTotalFrames(4);
                               child->initTimeline();
                               // Left playing on frame 3, so both effects of the stop can be seen:
                               // it no longer plays and it is back on frame 1.
                               child->gotoAndPlay(3);
                               // The maker may run more than once, so the checks look at the
                               // newest child.
                               made.push_back(child);
                               return child;
                           },
                           [](rt::vector::DisplayObject&) {}, 3});
    // A broken sibling subtree: its error is logged and the walk goes on.
    clip->addPlacement(2, {"broken",
                           [] {
                               auto bad = rt::vector::make<rt::vector::MovieClip>();
                               bad->setTotalFrames(2);
                               // The script sits on the second frame of this clip, so it throws
                               // when the walk enters that frame and not while the clip is being
                               // made.
                               bad->setFrameScript(2, [] { throw std::runtime_error("boom"); });
                               return bad;
                           },
                           [](rt::vector::DisplayObject&) {}, 2});
    clip->initTimeline();
    ASSERT_TRUE(clip->isPlaying());
    GraphicUtils::stopAllAnimation(clip);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_FALSE(clip->isPlaying());
    ASSERT_FALSE(made.empty());
    EXPECT_FALSE(made.back()->isPlaying());
    EXPECT_EQ(made.back()->currentFrame(), 1);
    EXPECT_TRUE(logged("GraphicUtils::stopAllAnimation ERROR: boom"));

    // Emptied so that the child checked below is one made by the start walk, not one left from the
    // stop.
    made.clear();
    GraphicUtils::startAllAnimation(clip);
    EXPECT_TRUE(clip->isPlaying());
    EXPECT_EQ(clip->currentFrame(), 1);
    ASSERT_FALSE(made.empty());
    EXPECT_TRUE(made.back()->isPlaying());
}

TEST_F(GraphicUtilsTest, RasterizedBitmapPerQuality) {
    auto clip = rt::vector::make<rt::vector::Sprite>();
    clip->setPosition(5, 7);
    auto part = rt::vector::make<rt::vector::Shape>();
    part->graphics().beginFill(0x2266aa);
    part->graphics().drawRect(10, 20, 100, 50);
    clip->addChild(part);
    struct Case {
        const char* quality;
        int w, h;
        double scale;
    };
    // The quality changes the number of pixels, not the size shown: 200 * 0.5, 100 * 1 and 50 * 2
    // all show 100 wide. An unknown quality name is treated as the normal one.
    for (const Case c :
         {Case{GraphicUtils::QUALITY_HIGH, 200, 100, 0.5}, Case{GraphicUtils::QUALITY_NORMAL, 100, 50, 1},
          Case{GraphicUtils::QUALITY_LOW, 50, 25, 2}, Case{"QUALITY_BEST", 100, 50, 1}}) {
        SCOPED_TRACE(c.quality);
        auto bmp = GraphicUtils::getRasterizedBitmap(clip, c.quality);
        ASSERT_TRUE(bmp->bitmapData());
        EXPECT_EQ(bmp->bitmapData()->width(), c.w);
        EXPECT_EQ(bmp->bitmapData()->height(), c.h);
        // The bitmap is placed over the drawn content, not at the clip's origin: 5 + 10 = 15 and 7
        // + 20 = 27.
        EXPECT_DOUBLE_EQ(bmp->x(), 15);
        EXPECT_DOUBLE_EQ(bmp->y(), 27);
        EXPECT_DOUBLE_EQ(bmp->scaleX(), c.scale);
        EXPECT_EQ(bmp->bitmapData()->getPixel32(c.w / 2, c.h / 2), 0xff2266aau);
    }
    // A clip without content still gets a bitmap of one pixel, so the caller has data to work
    // with.
    auto empty = GraphicUtils::getRasterizedBitmap(rt::vector::make<rt::vector::Sprite>());
    EXPECT_EQ(empty->bitmapData()->width(), 1);
    EXPECT_EQ(empty->bitmapData()->height(), 1);

    // For null there is a bitmap object to hold on to, but it has no data.
    EXPECT_FALSE(GraphicUtils::getRasterizedBitmap(nullptr)->bitmapData());
    EXPECT_TRUE(logged("GraphicUtils::getRasterizedBitmap\nParameter [clip] is null"));
    auto huge = rt::vector::make<rt::vector::Sprite>();
    auto wide = rt::vector::make<rt::vector::Shape>();
    wide->graphics().beginFill(0);
    // High quality doubles the width, so this would need 12000 pixels. The request is refused with
    // a log entry and a bitmap of one pixel.
    wide->graphics().drawRect(0, 0, 6000, 10);
    huge->addChild(wide);
    auto refused = GraphicUtils::getRasterizedBitmap(huge, GraphicUtils::QUALITY_HIGH);
    EXPECT_EQ(refused->bitmapData()->width(), 1);
    EXPECT_TRUE(logged("GraphicUtils::getRasterizedBitmap\nCan't create bitmapData from [clip]"));
}

TEST_F(GraphicUtilsTest, ConvertingToABitmapKeepsThePlaceInTheParent) {
    auto parent = rt::vector::make<rt::vector::Sprite>();
    // One sibling before and one after the clip, so index 1 shows that the bitmap took over the
    // clip's depth rather than being added on top.
    parent->addChild(rt::vector::make<rt::vector::Sprite>());
    auto clip = rt::vector::make<rt::vector::Sprite>();
    clip->setName("item");
    clip->setPosition(30, 40);
    auto part = rt::vector::make<rt::vector::Shape>();
    part->graphics().beginFill(0x00ff00);
    part->graphics().drawRect(5, 5, 20, 20);
    clip->addChild(part);
    parent->addChild(clip);
    parent->addChild(rt::vector::make<rt::vector::Sprite>());
    GraphicUtils::convertDisplayObjectToBitmapOnScene(clip);
    auto bmp = std::dynamic_pointer_cast<rt::vector::Bitmap>(parent->getChildAt(1));
    ASSERT_TRUE(bmp);
    EXPECT_EQ(bmp->name(), "item");
    // The clip's x of 30 plus the 5 at which its content begins.
    EXPECT_DOUBLE_EQ(bmp->x(), 35);  // over the visible content
    EXPECT_EQ(parent->numChildren(), 3);
    GraphicUtils::convertDisplayObjectToBitmapOnScene(rt::vector::make<rt::vector::Sprite>());  // no parent: nothing
}

TEST_F(GraphicUtilsTest, LookUpsOfChildrenAndLibraryClasses) {
    auto box = rt::vector::make<rt::vector::Sprite>();
    for (const char* n : {"row1", "arrow", "row", "title"}) {
        auto c = rt::vector::make<rt::vector::Sprite>();
        c->setName(n);
        box->addChild(c);
    }
    // Without the last argument the name has to match exactly, so "row1" and "arrow" stay.
    GraphicUtils::removeChildByName(box, "row");
    EXPECT_EQ(box->numChildren(), 3);
    // With it, a name that merely contains the text is enough, at the start or elsewhere, and all
    // such children go. The loop behind it must cope with the list shrinking as it removes.
    GraphicUtils::removeChildByName(box, "row", true);
    ASSERT_EQ(box->numChildren(), 1);
    EXPECT_EQ(box->getChildAt(0)->name(), "title");
    // A null container is accepted and nothing happens.
    GraphicUtils::removeChildByName(nullptr, "row", true);

    // Both look-ups give an empty result for a class that is not found, and each logs under its
    // own name, which is how the two messages below can be told apart.
    EXPECT_FALSE(GraphicUtils::getClassForElementFromMC(box, "Missing"));
    EXPECT_FALSE(GraphicUtils::getClassedElementFromMC(box, "Missing"));
    EXPECT_TRUE(logged("GraphicUtils::getClassForElementFromMC - not found class Missing in rt.vector::Sprite!"));
    EXPECT_TRUE(logged("GraphicUtils::getClassedElementFromMC - not found class Missing in rt.vector::Sprite!"));
}

}  // namespace
