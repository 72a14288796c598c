// Off-screen drawing: what the software renderer puts into pixels.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "rt/render/RecordingRenderer.h"
#include "rt/render/SoftwareRenderer.h"
#include "rt/res/Texture.h"
#include "rt/scene/Image.h"
#include "rt/scene/Painter.h"
#include "rt/scene/Quad.h"
#include "rt/scene/Stage.h"

using namespace rt;

namespace {

int channel(uint32_t argb, int shift) { return (argb >> shift) & 0xff; }

// A 4 x 4 texture: left half red, right half blue, bottom row green.
TexturePtr quarters() {
    PixelBuffer px(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) px.setPixel(x, y, y == 3 ? 0xff00ff00 : x < 2 ? 0xffff0000 : 0xff0000ff);
    return Texture::fromPixels(std::move(px));
}

struct Frame {
    Stage stage{64, 64, 0x000000};
    SoftwareRenderer renderer{64, 64};
    PixelBuffer pixels;
    void draw() {
        Painter p(renderer);
        p.renderFrame(stage, 0xff000000 | stage.color());
        ASSERT_TRUE(renderer.readPixels(pixels));
    }
};

}  // namespace

TEST(SoftwareRenderer, DrawsQuadsWithAlphaAndClearsTheRest) {
    Frame f;
    auto red = make<Quad>(20, 20, 0xff0000);
    red->setPosition(10, 10);
    f.stage.addChild(red);
    auto white = make<Quad>(10, 10, 0xffffff);
    white->setPosition(40, 40);
    white->setAlpha(0.5);
    f.stage.addChild(white);
    f.draw();
    EXPECT_EQ(f.pixels.pixel(15, 15), 0xffff0000u);
    EXPECT_EQ(f.pixels.pixel(5, 5), 0xff000000u);
    EXPECT_EQ(f.pixels.pixel(30, 30), 0xff000000u);  // right and bottom edges are exclusive
    uint32_t half = f.pixels.pixel(45, 45);
    EXPECT_NEAR(channel(half, 16), 128, 2);
    EXPECT_NEAR(channel(half, 0), 128, 2);
}

TEST(SoftwareRenderer, DrawsASubTextureScaledAtItsPosition) {
    Frame f;
    auto tex = quarters();
    // The right half (blue) and its bottom row (green), scaled 8 times.
    auto sub = Texture::fromTexture(tex, Rect(2, 0, 2, 4));
    auto img = make<Image>(sub);
    img->setPosition(8, 4);
    img->setScale(8);
    f.stage.addChild(img);
    f.draw();
    EXPECT_EQ(img->width(), 16);
    EXPECT_EQ(img->height(), 32);
    EXPECT_EQ(f.pixels.pixel(12, 10), 0xff0000ffu);  // blue
    EXPECT_EQ(f.pixels.pixel(12, 32), 0xff00ff00u);  // green bottom row
    EXPECT_EQ(f.pixels.pixel(25, 10), 0xff000000u);  // right of the image
    EXPECT_EQ(f.pixels.pixel(6, 10), 0xff000000u);   // left of it
}

TEST(SoftwareRenderer, ClipsToAMask) {
    Frame f;
    auto box = make<Sprite>();
    box->setPosition(10, 10);
    box->addChild(make<Quad>(40, 40, 0x00ff00));
    box->setMask(make<Quad>(10, 40));  // in the box's coordinates: only its left 10 px show
    f.stage.addChild(box);
    f.draw();
    EXPECT_EQ(f.pixels.pixel(15, 20), 0xff00ff00u);
    EXPECT_EQ(f.pixels.pixel(25, 20), 0xff000000u);
    // A mask moved to the right by a tween shows another strip.
    box->mask()->setX(20);
    f.draw();
    EXPECT_EQ(f.pixels.pixel(15, 20), 0xff000000u);
    EXPECT_EQ(f.pixels.pixel(35, 20), 0xff00ff00u);
}

TEST(SoftwareRenderer, NestedAlphaMultiplies) {
    Frame f;
    auto outer = make<Sprite>();
    outer->setAlpha(0.5);
    auto q = make<Quad>(10, 10, 0xffffff);
    q->setAlpha(0.5);
    outer->addChild(q);
    f.stage.addChild(outer);
    f.draw();
    EXPECT_NEAR(channel(f.pixels.pixel(5, 5), 8), 64, 2);
}

TEST(SoftwareRenderer, UploadsChangedPixelsAgain) {
    Frame f;
    auto tex = Texture::fromColor(2, 2, 0xffff0000);
    auto img = make<Image>(tex);
    img->setScale(5);
    f.stage.addChild(img);
    f.draw();
    EXPECT_EQ(f.pixels.pixel(3, 3), 0xffff0000u);
    tex->pixels().fill(0xff0000ff);
    tex->data()->changed();
    f.draw();
    EXPECT_EQ(f.pixels.pixel(3, 3), 0xff0000ffu);
    // A lost device loses its copies; the next frame uploads them again.
    f.renderer.releaseTextures();
    f.draw();
    EXPECT_EQ(f.pixels.pixel(3, 3), 0xff0000ffu);
}

// A texture's copy goes with its pixels, whether or not frames are drawn;
// one still alive stays, and a part changed is uploaded as that part.
TEST(SoftwareRenderer, CopiesGoWithTheirPixelsAndAChangedPartIsUploaded) {
    Frame f;
    auto kept = Texture::fromColor(4, 4, 0xffff0000);
    auto gone = Texture::fromColor(4, 4, 0xff00ff00);
    auto a = make<Image>(kept), b = make<Image>(gone);
    a->setScale(4), b->setScale(4), b->setX(32);
    f.stage.addChild(a), f.stage.addChild(b);
    f.draw();
    EXPECT_EQ(f.renderer.textureCount(), 2u);
    f.stage.removeChild(b);
    b.reset(), gone.reset();
    f.renderer.dropDeadTextures();  // a frame not drawn
    EXPECT_EQ(f.renderer.textureCount(), 1u);
    kept->pixels().setPixel(0, 0, 0xff0000ff);
    kept->data()->changedIn(0, 0, 1, 1);
    f.draw();
    EXPECT_EQ(f.renderer.textureCount(), 1u);
    EXPECT_EQ(f.pixels.pixel(1, 1), 0xff0000ffu);
    EXPECT_EQ(f.pixels.pixel(6, 6), 0xffff0000u);
}

TEST(Painter, WalksTheTreeInOrderWithClipsAndBlendModes) {
    Stage stage(100, 100);
    auto a = make<Quad>(10, 10);
    a->setName("a");
    auto group = make<Sprite>();
    group->setBlendMode(BlendMode::ADD);
    group->setMask(make<Quad>(5, 5));
    auto b = make<Quad>(10, 10);
    b->setName("b");
    auto hidden = make<Quad>(10, 10);
    hidden->setName("hidden");
    hidden->setVisible(false);
    auto clear = make<Quad>(10, 10);
    clear->setName("clear");
    clear->setAlpha(0);
    group->addChild(b);
    group->addChild(hidden);
    group->addChild(clear);
    stage.addChild(group);
    stage.addChild(a);
    RecordingRenderer rec(100, 100);
    Painter(rec).renderFrame(stage, 0xff000000);
    ASSERT_EQ(rec.commands.size(), 2u);
    EXPECT_EQ(rec.commands[0].label, "b");
    EXPECT_EQ(rec.commands[0].quad.blendMode, BlendMode::ADD);
    ASSERT_TRUE(rec.commands[0].clip.has_value());
    EXPECT_EQ(*rec.commands[0].clip, Rect(0, 0, 5, 5));
    EXPECT_EQ(rec.commands[1].label, "a");
    EXPECT_EQ(rec.commands[1].quad.blendMode, BlendMode::NORMAL);
    EXPECT_FALSE(rec.commands[1].clip.has_value());
}

TEST(PixelBuffer, PngRoundTripAndBadBytes) {
    PixelBuffer px(3, 2);
    px.setPixel(0, 0, 0xff112233);
    px.setPixel(2, 1, 0x80ffffff);
    auto png = px.encodePng();
    PixelBuffer back;
    std::string error;
    ASSERT_TRUE(PixelBuffer::decode(png.data(), png.size(), back, error)) << error;
    EXPECT_EQ(back.width(), 3);
    EXPECT_EQ(back.pixel(0, 0), 0xff112233u);
    EXPECT_EQ(back.pixel(2, 1), 0x80ffffffu);
    std::vector<uint8_t> truncated(png.begin(), png.begin() + static_cast<long>(png.size() / 2));
    EXPECT_FALSE(PixelBuffer::decode(truncated.data(), truncated.size(), back, error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(PixelBuffer::decode(nullptr, 0, back, error));
}

// A PNG of the given size whose pixel data is a few bytes: the header alone
// names the size, as in a small file that would unpack to gigabytes.
std::vector<uint8_t> pngHeaderOf(uint32_t w, uint32_t h) {
    std::vector<uint8_t> b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    auto u32 = [&](uint32_t v) {
        for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<uint8_t>(v >> s));
    };
    auto chunk = [&](const char* type, std::vector<uint8_t> data) {
        u32(static_cast<uint32_t>(data.size()));
        b.insert(b.end(), type, type + 4);
        b.insert(b.end(), data.begin(), data.end());
        u32(0);  // stb checks no CRC
    };
    std::vector<uint8_t> ihdr;
    for (uint32_t v : {w, h})
        for (int s = 24; s >= 0; s -= 8) ihdr.push_back(static_cast<uint8_t>(v >> s));
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA
    chunk("IHDR", ihdr);
    chunk("IDAT", {0x78, 0x9c, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01});
    chunk("IEND", {});
    return b;
}

// The header's size is checked against the pixel budget before a pixel is
// decoded: past it, the picture is refused by the budget, not by its data.
TEST(PixelBuffer, APictureOverThePixelBudgetIsRefusedFromItsHeader) {
    struct Case {
        uint32_t w, h;
        bool withinBudget;
    } cases[] = {
        {16384, 16384, false}, {8192, 8192, false}, {4097, 4096, false},
        {4096, 4096, true},    {16384, 1024, true}, {1, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        const auto png = pngHeaderOf(c.w, c.h);
        int w = 0, h = 0;
        std::string error;
        EXPECT_EQ(PixelBuffer::probe(png.data(), png.size(), w, h, error), c.withinBudget) << error;
        PixelBuffer out;
        std::string decodeError;
        EXPECT_FALSE(PixelBuffer::decode(png.data(), png.size(), out, decodeError));
        EXPECT_EQ(decodeError.find("budget") != std::string::npos, !c.withinBudget) << decodeError;
        EXPECT_TRUE(out.empty());
    }
}

// Copies share their pixels until one is written; the write never reaches the other.
TEST(PixelBuffer, ACopyIsItsOwnOnceWritten) {
    PixelBuffer a(2, 2, 0xff0000ff);
    PixelBuffer b = a;
    EXPECT_TRUE(a.sharesPixels());
    EXPECT_EQ(std::as_const(b).data(), std::as_const(a).data());
    b.setPixel(1, 1, 0xffff0000);
    EXPECT_FALSE(a.sharesPixels());
    EXPECT_EQ(a.pixel(1, 1), 0xff0000ffu);
    EXPECT_EQ(b.pixel(1, 1), 0xffff0000u);
    EXPECT_EQ(b.pixel(0, 0), 0xff0000ffu);
    PixelBuffer c = a;
    c.data()[0] = 7;  // through the writing accessor
    EXPECT_EQ(a.pixel(0, 0), 0xff0000ffu);
    c.fill(0);
    EXPECT_EQ(a.pixel(0, 1), 0xff0000ffu);
    EXPECT_EQ(c.pixel(0, 1), 0u);
}
