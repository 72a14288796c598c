// The window and the off-screen renderer take the same commands and must
// make the same picture; run where SDL can open a window off screen.

#include <gtest/gtest.h>

#include <cstdlib>

#include "rt/filter/DropShadowFilter.h"
#include "rt/render/SoftwareRenderer.h"
#include "rt/render/WindowRenderer.h"
#include "rt/scene/Image.h"
#include "rt/scene/Painter.h"
#include "rt/scene/Quad.h"
#include "rt/scene/RenderTexture.h"
#include "rt/scene/Stage.h"

using namespace rt;

// The same stage goes through Painter twice, once per renderer, and the frames are read back and
// compared pixel by pixel.
TEST(SamePictures, WindowAndOffScreenDrawTheSameFrame) {
    // The final 0 leaves a driver already set in the environment alone. SDL reads the variable
    // when its video starts, so it must be set before the window is made.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    WindowRenderer window("test", 64, 64);
    if (!window.ok() || window.width() != 64) GTEST_SKIP() << "no off-screen window here";

    Stage stage(64, 64, 0x204060);
    auto back = make<Quad>(40, 40, 0xffcc00);
    back->setPosition(4, 4);
    back->setAlpha(0.7);
    stage.addChild(back);
    auto shadowed = make<Quad>(16, 16, 0xffffff);
    shadowed->setPosition(30, 30);
    shadowed->setFilter(std::make_shared<DropShadowFilter>(3, 0.8, 0x000000, 0.6, 0));
    stage.addChild(shadowed);
    auto rtex = RenderTexture::create(8, 8);
    auto dot = make<Quad>(8, 8, 0x00ff00);
    rtex->draw(*dot);
    auto img = make<Image>(rtex->texture());
    img->setPosition(50, 6);
    stage.addChild(img);

    SoftwareRenderer off(64, 64);
    PixelBuffer a, b;
    Painter(off).renderFrame(stage, 0xff000000 | stage.color());
    ASSERT_TRUE(off.readPixels(a));
    Painter(window).renderFrame(stage, 0xff000000 | stage.color());
    ASSERT_TRUE(window.readPixels(b));
    // Counts pixels, not channels: the break stops at the first 8-bit channel more than 2 apart,
    // which leaves room for rounding.
    int differing = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            uint32_t p = a.pixel(x, y), q = b.pixel(x, y);
            for (int s = 0; s < 32; s += 8)
                if (std::abs(int((p >> s) & 0xff) - int((q >> s) & 0xff)) > 2) {
                    ++differing;
                    break;
                }
        }
    EXPECT_EQ(differing, 0);
    // Two equally blank frames would also match, so one known pixel is checked: the image covers x
    // 50 to 57 and y 6 to 13.
    EXPECT_EQ(b.pixel(54, 10), 0xff00ff00u);
}
