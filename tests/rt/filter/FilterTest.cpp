// Blur, drop shadow and filter chains drawn off screen: where the pixels go.

#include <gtest/gtest.h>

#include <cmath>

#include "rt/filter/BlurFilter.h"
#include "rt/filter/ColorMatrixFilter.h"
#include "rt/filter/DropShadowFilter.h"
#include "rt/filter/FilterChain.h"
#include "rt/render/SoftwareRenderer.h"
#include "rt/scene/Painter.h"
#include "rt/scene/Quad.h"
#include "rt/scene/Stage.h"

using namespace rt;

namespace {

// Pixels are packed as 0xAARRGGBB. The alpha needs no mask, because shifting an unsigned 32-bit
// value by 24 leaves just its top byte.
int red(uint32_t p) { return (p >> 16) & 0xff; }
int green(uint32_t p) { return (p >> 8) & 0xff; }
int blue(uint32_t p) { return p & 0xff; }
int alpha(uint32_t p) { return p >> 24; }

// The filtered quad covers pixels 30 to 49 each way, which leaves 30 bare pixels on every side for
// a blur or shadow to spread into.
struct Frame {
    Stage stage{80, 80, 0x000000};
    SoftwareRenderer renderer{80, 80};
    PixelBuffer pixels;
    explicit Frame(uint32_t color = 0x000000) { stage.setColor(color); }
    // A 20 x 20 quad at (30, 30) with the filter.
    QuadPtr quad(uint32_t color, FilterPtr filter) {
        auto q = make<Quad>(20, 20, color);
        q->setPosition(30, 30);
        q->setFilter(std::move(filter));
        stage.addChild(q);
        return q;
    }
    void draw() {
        Painter p(renderer);
        // The stage colour is given without alpha, so it is made opaque here. Bare stage then
        // reads back as 0xff followed by the colour.
        p.renderFrame(stage, 0xff000000 | stage.color());
        // A failed ASSERT in a helper returns from the helper only; the test that called draw()
        // goes on.
        ASSERT_TRUE(renderer.readPixels(pixels));
    }
};

// The square covers 10 to 29 each way and the rest stays transparent, so filters can be applied
// directly, without a stage or renderer.
PixelBuffer square(uint32_t argb) {
    PixelBuffer px(40, 40);
    for (int y = 10; y < 30; ++y)
        for (int x = 10; x < 30; ++x) px.setPixel(x, y, argb);
    return px;
}

}  // namespace

TEST(BlurFilter, AVerticalBlurSpreadsUpAndDownOnly) {
    Frame f;
    f.quad(0xffffff, std::make_shared<BlurFilter>(0, 2, 0.5));
    f.draw();
    EXPECT_GT(red(f.pixels.pixel(40, 40)), 240);  // the middle stays white
    int above = red(f.pixels.pixel(40, 28));      // two pixels above the quad
    EXPECT_GT(above, 20);
    // Bounds on both sides: the blur has to arrive here, but weaker than inside the quad.
    EXPECT_LT(above, 200);
    EXPECT_LT(red(f.pixels.pixel(40, 31)), 200);     // the edge is soft inside too
    EXPECT_EQ(f.pixels.pixel(28, 40), 0xff000000u);  // no spread sideways
    EXPECT_GT(red(f.pixels.pixel(30, 40)), 240);
    // The first row beyond reach(2) is still untouched, so reach() is a true upper limit of the
    // spread.
    EXPECT_EQ(f.pixels.pixel(40, 30 - BlurFilter::reach(2) - 1), 0xff000000u);
}

TEST(BlurFilter, TransparentEdgesKeepTheirColour) {
    PixelBuffer out = BlurFilter(1, 1).apply(square(0xffff0000));
    uint32_t edge = out.pixel(8, 20);  // outside the square, reached by the blur
    EXPECT_GT(alpha(edge), 0);
    EXPECT_LT(alpha(edge), 255);
    // Only the alpha fades at the edge. If the transparent neighbours were averaged in as black,
    // the red would fall below 255 and leave a dark rim.
    EXPECT_EQ(red(edge), 255);
    EXPECT_EQ(green(edge), 0);
    EXPECT_EQ(out.pixel(0, 0), 0u);
    // apply() blurs within the buffer it is given and does not enlarge it.
    EXPECT_EQ(out.width(), 40);
    // No blur at all leaves the pixels as they were.
    PixelBuffer same = BlurFilter(0, 0).apply(square(0xff336699));
    EXPECT_EQ(same.pixel(15, 15), 0xff336699u);
    EXPECT_EQ(same.pixel(5, 5), 0u);
}

TEST(DropShadowFilter, TheShadowLiesAlongItsAngleUnderTheNode) {
    struct Case {
        const char* what;
        double angle;
        int sx, sy;  // a pixel in the shadow, outside the quad
        int ox, oy;  // the opposite side, bare stage
    } cases[] = {
        {"to the right", 0, 52, 40, 28, 40},
        {"below", M_PI / 2, 40, 52, 40, 28},
        {"down and left (120 degrees)", 2 * M_PI / 3, 29, 52, 51, 29},
    };
    // Angles turn clockwise on screen, since y points down. At 120 degrees a distance of 4 shifts
    // the shadow by about (-2, 3.5), so it covers x 28 to 47 and reaches below the quad, and (29,
    // 52) lies in it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Frame f(0x808080);
        // A grey stage tells the black shadow apart from bare ground, and a blur of 0 keeps the
        // shadow's edges exact.
        f.quad(0xffffff, std::make_shared<DropShadowFilter>(4, c.angle, 0x000000, 1, 0));
        f.draw();
        EXPECT_EQ(f.pixels.pixel(40, 40), 0xffffffffu);  // the node above its shadow
        EXPECT_EQ(f.pixels.pixel(c.sx, c.sy), 0xff000000u);
        EXPECT_EQ(f.pixels.pixel(c.ox, c.oy), 0xff808080u);
    }
}

TEST(DropShadowFilter, AlphaAndBlurSoftenTheShadow) {
    Frame f(0xffffff);
    f.quad(0xff0000, std::make_shared<DropShadowFilter>(3, 0, 0x000000, 0.5, 0.3));
    f.draw();
    // Shifted by 3, the shadow covers x 33 to 52 while the quad ends at 49, so 51 is shadow alone.
    // Half black over white is about 128, and the margin allows for the blur.
    uint32_t shadow = f.pixels.pixel(51, 40);
    EXPECT_NEAR(red(shadow), 128, 30);  // half-strength black over white
    EXPECT_EQ(red(shadow), blue(shadow));
    EXPECT_EQ(f.pixels.pixel(40, 40), 0xffff0000u);
    EXPECT_EQ(f.pixels.pixel(40, 10), 0xffffffffu);
    auto s = DropShadowFilter(3, 0, 0, 0.5, 0.3);
    // The padding has to hold the shift and the blur's spread together, or the shadow would be cut
    // off.
    EXPECT_GE(s.padding(), 3 + BlurFilter::reach(0.3));
}

TEST(FilterChain, FiltersRunInOrder) {
    // Everything green, then a red shadow; or a red shadow, then everything green.
    ColorMatrixFilter::Matrix20 toGreen = {0, 0, 0, 0, 0, 0, 0, 0, 0, 255, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0};
    // In the matrix red and blue become 0, green a constant 255, and alpha is kept, so clear
    // pixels stay clear and only what is already drawn turns green.
    auto greenFirst = std::make_shared<FilterChain>();
    greenFirst->addFilter(std::make_shared<ColorMatrixFilter>(toGreen));
    greenFirst->addFilter(std::make_shared<DropShadowFilter>(4, 0, 0xff0000, 1, 0));
    auto shadowFirst = std::make_shared<FilterChain>(std::vector<FilterPtr>{
        std::make_shared<DropShadowFilter>(4, 0, 0xff0000, 1, 0), std::make_shared<ColorMatrixFilter>(toGreen)});
    EXPECT_EQ(greenFirst->numFilters(), 2);
    // The whole padding comes from the shadow's distance; the colour matrix moves no pixels and
    // adds none.
    EXPECT_EQ(greenFirst->padding(), 4);

    Frame a;
    a.quad(0xffffff, greenFirst);
    a.draw();
    EXPECT_EQ(a.pixels.pixel(40, 40), 0xff00ff00u);
    // At x 52 only the shadow shows. Added after the recolouring it stays red, while in the other
    // chain it is recoloured along with the quad.
    EXPECT_EQ(a.pixels.pixel(52, 40), 0xffff0000u);

    Frame b;
    b.quad(0xffffff, shadowFirst);
    b.draw();
    EXPECT_EQ(b.pixels.pixel(40, 40), 0xff00ff00u);
    EXPECT_EQ(b.pixels.pixel(52, 40), 0xff00ff00u);

    // A chain with no filters hands the pixels through unchanged.
    FilterChain empty;
    EXPECT_EQ(empty.apply(square(0xff123456)).pixel(15, 15), 0xff123456u);
}
