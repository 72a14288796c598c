// Render textures drawn once from nodes, shown as images, and drawn again
// after the renderer lost its targets.

#include <gtest/gtest.h>

#include "rt/filter/BlurFilter.h"
#include "rt/render/SoftwareRenderer.h"
#include "rt/scene/Image.h"
#include "rt/scene/Painter.h"
#include "rt/scene/Quad.h"
#include "rt/scene/RenderTexture.h"
#include "rt/scene/Stage.h"

using namespace rt;

TEST(RenderTexture, DrawsNodesOverWhatIsThereAndShowsAsAnImage) {
    auto rtex = RenderTexture::create(20, 20);
    ASSERT_TRUE(rtex);
    EXPECT_EQ(rtex->texture()->pixels().pixel(5, 5), 0u);
    auto red = make<Quad>(10, 10, 0xff0000);
    ASSERT_TRUE(rtex->draw(*red));
    auto blue = make<Quad>(10, 10, 0x0000ff);
    blue->setPosition(10, 10);
    ASSERT_TRUE(rtex->draw(*blue, 0.5));
    const PixelBuffer& px = rtex->texture()->pixels();
    EXPECT_EQ(px.pixel(5, 5), 0xffff0000u);  // kept from the first draw
    EXPECT_EQ(px.pixel(15, 5), 0u);          // still transparent
    // Half of 255 is 127.5, and the tolerance leaves the rounding open. The colour below still
    // reads as full blue, so the pixels are not multiplied by their alpha.
    EXPECT_NEAR(int(px.pixel(15, 15) >> 24), 128, 2);
    EXPECT_EQ(px.pixel(15, 15) & 0xffffff, 0x0000ffu);

    // Shown twice its size on a stage.
    Stage stage(60, 60, 0x000000);
    auto img = make<Image>(rtex->texture());
    img->setScale(2);
    stage.addChild(img);
    SoftwareRenderer r(60, 60);
    Painter p(r);
    p.renderFrame(stage, 0xff000000);
    PixelBuffer shown;
    ASSERT_TRUE(r.readPixels(shown));
    // At scale 2 a stage pixel shows the texture pixel at half its coordinates: (15, 15) falls on
    // the red square, (25, 5) on a transparent part and (35, 35) on the blue. The image ends at
    // 40, so (45, 45) is bare stage.
    EXPECT_EQ(shown.pixel(15, 15), 0xffff0000u);
    EXPECT_EQ(shown.pixel(25, 5), 0xff000000u);
    EXPECT_NEAR(int(shown.pixel(35, 35) & 0xff), 128, 2);  // half blue over black
    EXPECT_EQ(shown.pixel(45, 45), 0xff000000u);

    rtex->clear();
    EXPECT_EQ(rtex->texture()->pixels().pixel(5, 5), 0u);
}

TEST(RenderTexture, ABlurredCopyIsRedrawnAfterTheTargetsAreLost) {
    auto symbol = make<Quad>(16, 16, 0xffffff);
    auto copy = RenderTexture::create(16, 32);
    ASSERT_TRUE(copy);
    int draws = 0;
    auto drawBlurred = [&](RenderTexture& t) {
        ++draws;
        symbol->setFilter(std::make_shared<BlurFilter>(0, 2, 0.5));
        t.draw(*symbol);
        // The filter is taken off again because the same quad is drawn plain further down.
        symbol->setFilter(nullptr);
    };
    drawBlurred(*copy);
    // Setting the function does not run it: draws is still 1 here and reaches 2 at restoreAll.
    copy->setRestore(drawBlurred);
    // Row 15 is the last row of the 16-high quad, where the blur mixes in the transparent rows
    // below it.
    uint32_t before = copy->texture()->pixels().pixel(8, 15);
    uint64_t version = copy->texture()->data()->version;
    EXPECT_LT(before >> 24, 255u);  // the blur softened the bottom edge

    RenderTexture::restoreAll();
    EXPECT_EQ(draws, 2);
    // The version has to rise with the redraw even though the pixels come out the same.
    EXPECT_GT(copy->texture()->data()->version, version);
    EXPECT_EQ(copy->texture()->pixels().pixel(8, 15), before);
    EXPECT_EQ(symbol->filter(), nullptr);

    // A texture without a restore function comes back empty; a dropped one is forgotten.
    auto plain = RenderTexture::create(4, 4);
    plain->draw(*symbol);
    // The copy is still alive, so this call redraws it too and brings draws to 3; the call after
    // the reset must add nothing.
    RenderTexture::restoreAll();
    EXPECT_EQ(plain->texture()->pixels().pixel(1, 1), 0u);
    copy.reset();
    RenderTexture::restoreAll();
    EXPECT_EQ(draws, 3);
}

TEST(RenderTexture, SizesThatCannotBeDrawnGiveNull) {
    EXPECT_FALSE(RenderTexture::create(0, 10));
    EXPECT_FALSE(RenderTexture::create(10, -1));
    EXPECT_FALSE(RenderTexture::create(RenderTexture::MAX_SIZE + 1, 10));
    EXPECT_TRUE(RenderTexture::create(1, 1));
}
