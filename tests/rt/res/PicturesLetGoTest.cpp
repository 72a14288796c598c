// Pictures decoded from files are let go once the renderer holds its copies,
// and come back from the file whenever they are read again: drawn after the
// renderer lost its copies, copied out, written, or after the file broke.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "rt/core/StaticState.h"
#include "rt/filter/BlurFilter.h"
#include "rt/render/SoftwareRenderer.h"
#include "rt/res/Texture.h"
#include "rt/scene/Image.h"
#include "rt/scene/Painter.h"
#include "rt/scene/Stage.h"
#include "support/LogCapture.h"

using namespace rt;

namespace {

// A 24 x 16 picture with clear, half-clear and opaque parts, as PNG bytes.
std::shared_ptr<std::vector<uint8_t>> pngFile() {
    PixelBuffer px(24, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 24; ++x)
            px.setPixel(x, y, x < 6 ? 0 : y < 8 ? 0xff000000u | (x * 10u << 16) | (y * 15u) : 0x80ffff00u);
    return std::make_shared<std::vector<uint8_t>>(px.encodePng());
}

// The picture of the file, carrying the way to decode it again (from whatever
// the file holds by then).
TexturePtr fromFile(const std::shared_ptr<std::vector<uint8_t>>& file) {
    PixelBuffer px;
    std::string error;
    EXPECT_TRUE(PixelBuffer::decode(file->data(), file->size(), px, error)) << error;
    px.setOrigin(std::make_shared<const PixelBuffer::Origin>([file] {
        PixelBuffer again;
        std::string why;
        PixelBuffer::decode(file->data(), file->size(), again, why);
        return again;
    }));
    return Texture::fromPixels(std::move(px));
}

// Lets go of every picture nobody reads right now.
void letGoOfAll() { Texture::releaseIdle(0), Texture::releaseIdle(0); }

bool samePixels(const PixelBuffer& a, const PixelBuffer& b) {
    if (a.width() != b.width() || a.height() != b.height()) return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) return false;
    return true;
}

// The picture shown on a small stage as an image placed by `place`.
struct Shown {
    Stage stage{64, 48, 0x203040};
    SoftwareRenderer renderer{64, 48};
    std::shared_ptr<Image> image;
    explicit Shown(const TexturePtr& t) : image(make<Image>(t)) { stage.addChild(image); }
    PixelBuffer draw() {
        Painter p(renderer);
        p.renderFrame(stage, 0xff000000 | stage.color());
        PixelBuffer out;
        EXPECT_TRUE(renderer.readPixels(out));
        return out;
    }
};

struct Placing {
    const char* name;
    void (*place)(Image&);
};
const Placing PLACINGS[] = {
    {"1:1", [](Image& i) { i.setPosition(3, 5); }},
    {"scaled", [](Image& i) { i.setPosition(2, 1), i.setScale(1.75); }},
    {"turned", [](Image& i) { i.setPosition(30, 2), i.setRotation(0.6); }},
    {"filtered", [](Image& i) { i.setPosition(8, 8), i.setFilter(std::make_shared<BlurFilter>(2, 2, 0.5)); }},
};

// The frame the same picture draws when made here and never let go.
PixelBuffer drawnOnce(const std::vector<uint8_t>& file, const Placing& p) {
    PixelBuffer plain;
    std::string error;
    EXPECT_TRUE(PixelBuffer::decode(file.data(), file.size(), plain, error)) << error;
    Shown expected(Texture::fromPixels(plain));
    p.place(*expected.image);
    return expected.draw();
}

class PicturesLetGo : public ::testing::Test {
protected:
    void SetUp() override { StaticState::resetAll(); }
    void TearDown() override { StaticState::resetAll(); }
};

}  // namespace

TEST_F(PicturesLetGo, ADrawnPictureGoesAndDrawsTheSameFromItsFileAfterTheRendererLostItsCopies) {
    for (const Placing& p : PLACINGS) {
        SCOPED_TRACE(p.name);
        auto file = pngFile();
        const PixelBuffer want = drawnOnce(*file, p);

        auto texture = fromFile(file);
        Shown shown(texture);
        p.place(*shown.image);
        EXPECT_TRUE(samePixels(shown.draw(), want));
        letGoOfAll();
        EXPECT_TRUE(texture->data()->released());
        EXPECT_EQ(texture->data()->width(), 24);
        EXPECT_EQ(texture->data()->height(), 16);
        // Drawn from the renderer's copy, the file is not decoded again...
        if (std::string(p.name) != "filtered") {
            EXPECT_TRUE(samePixels(shown.draw(), want));
            EXPECT_TRUE(texture->data()->released());
        }
        // ...but once those are gone too (a renderer made again) it is.
        shown.renderer.releaseTextures();
        EXPECT_TRUE(samePixels(shown.draw(), want));
        EXPECT_FALSE(texture->data()->released());
    }
}

TEST_F(PicturesLetGo, APictureLetGoStillAnswersWhenReadAndStaysOnceWritten) {
    auto file = pngFile();
    auto texture = fromFile(file);
    PixelBuffer before = texture->copyPixels();
    letGoOfAll();
    ASSERT_TRUE(texture->data()->released());
    EXPECT_TRUE(samePixels(texture->copyPixels(), before));
    // A part of it reads the file's pixels too.
    auto part = Texture::fromTexture(texture, Rect(6, 2, 4, 4));
    letGoOfAll();
    EXPECT_EQ(part->copyPixels().pixel(0, 0), before.pixel(6, 2));

    // Written, the pixels are no longer the file's: they stay as written.
    texture->pixels().setPixel(0, 0, 0xff112233);
    letGoOfAll();
    EXPECT_FALSE(texture->data()->released());
    EXPECT_EQ(texture->copyPixels().pixel(0, 0), 0xff112233u);
    EXPECT_EQ(texture->copyPixels().pixel(7, 1), before.pixel(7, 1));
}

TEST_F(PicturesLetGo, OnlyPicturesNobodyReadForAWhileGo) {
    auto texture = fromFile(pngFile());
    Shown shown(texture);
    shown.draw();
    Texture::releaseIdle(3);
    EXPECT_FALSE(texture->data()->released()) << "read a frame ago";
    for (int i = 0; i < 4; ++i) Texture::releaseIdle(3);
    EXPECT_TRUE(texture->data()->released());
    // Pictures made here have nothing to come back from.
    auto made = Texture::fromColor(4, 4, 0xff00ff00);
    letGoOfAll();
    EXPECT_FALSE(made->data()->released());
    EXPECT_EQ(made->copyPixels().pixel(1, 1), 0xff00ff00u);
}

TEST_F(PicturesLetGo, APictureWhoseFileBrokeDrawsAsMissingOfItsSize) {
    for (bool emptied : {true, false}) {
        auto file = pngFile();
        auto texture = fromFile(file);
        Shown shown(texture);
        shown.draw();
        letGoOfAll();
        if (emptied)
            file->clear();
        else
            file->resize(file->size() / 2);
        shown.renderer.releaseTextures();
        PixelBuffer frame = shown.draw();
        EXPECT_EQ(frame.pixel(10, 4), 0xffff00ffu) << "drawn as missing";
        EXPECT_EQ(frame.pixel(40, 30), 0xff203040u);
        EXPECT_EQ(texture->data()->width(), 24);
        EXPECT_EQ(texture->copyPixels().pixel(0, 0), 0xffff00ffu);
    }
}

namespace {
// A picture of the file sized by its header alone, decoded when first read;
// `decodes` counts the decodes.
PixelBuffer deferredOf(const std::shared_ptr<std::vector<uint8_t>>& file, std::atomic<int>& decodes) {
    int w = 0, h = 0;
    std::string error;
    EXPECT_TRUE(PixelBuffer::precheck(file->data(), file->size(), w, h, error)) << error;
    return PixelBuffer::deferred(w, h, std::make_shared<const PixelBuffer::Origin>([file, &decodes] {
                                     ++decodes;
                                     PixelBuffer px;
                                     std::string why;
                                     PixelBuffer::decode(file->data(), file->size(), px, why);
                                     return px;
                                 }));
}
}  // namespace

// Pictures sized from their header are decoded only once something reads
// them, and then draw exactly as those decoded at once.
TEST_F(PicturesLetGo, APictureSizedFromItsHeaderIsDecodedWhenFirstDrawnAndDrawsTheSame) {
    for (const Placing& p : PLACINGS) {
        SCOPED_TRACE(p.name);
        auto file = pngFile();
        const PixelBuffer want = drawnOnce(*file, p);

        std::atomic<int> decodes = 0;
        auto texture = Texture::fromPixels(deferredOf(file, decodes));
        Shown shown(texture);
        p.place(*shown.image);
        EXPECT_EQ(texture->width(), 24);
        EXPECT_EQ(texture->height(), 16);
        EXPECT_EQ(decodes, 0) << "sized and placed, not yet drawn";
        EXPECT_TRUE(samePixels(shown.draw(), want));
        EXPECT_EQ(decodes, 1);
        // Let go and drawn again by a renderer that lost its copies: from the file again.
        letGoOfAll();
        shown.renderer.releaseTextures();
        EXPECT_TRUE(samePixels(shown.draw(), want));
        EXPECT_EQ(decodes, 2);
    }
}

// Read before anything drew it (a copy, a pixel, from several threads at once):
// the copies share one decode, and written the buffer is its own.
TEST_F(PicturesLetGo, APictureReadBeforeItWasDrawnIsDecodedOnceForAllItsCopies) {
    auto file = pngFile();
    PixelBuffer plain;
    std::string error;
    ASSERT_TRUE(PixelBuffer::decode(file->data(), file->size(), plain, error));
    std::atomic<int> decodes = 0;
    PixelBuffer px = deferredOf(file, decodes);
    PixelBuffer copy = px;
    EXPECT_TRUE(px.pending() && copy.pending());
    EXPECT_EQ(px.byteSize(), plain.byteSize());
    std::vector<std::thread> readers;
    std::atomic<int> wrong = 0;
    for (int i = 0; i < 4; ++i)
        readers.emplace_back([&, i] { wrong += copy.pixel(7 + i, 3) != plain.pixel(7 + i, 3) ? 1 : 0; });
    for (auto& t : readers) t.join();
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(decodes, 1);
    EXPECT_FALSE(px.pending());
    EXPECT_TRUE(samePixels(px, plain));
    EXPECT_EQ(Texture::fromPixels(px)->copyPixels().pixel(10, 10), plain.pixel(10, 10));
    px.setPixel(0, 0, 0xff010203);
    EXPECT_EQ(copy.pixel(0, 0), plain.pixel(0, 0)) << "a copy keeps the file's pixels";
    EXPECT_EQ(px.pixel(0, 0), 0xff010203u);
    EXPECT_EQ(px.origin(), nullptr);
    EXPECT_EQ(decodes, 1);
}

// A file whose header reads but whose data does not decode is found out when
// first drawn: it draws as missing, of the header's size, and says so.
TEST_F(PicturesLetGo, APictureSizedFromItsHeaderThatDoesNotDecodeDrawsAsMissing) {
    for (bool emptied : {true, false}) {
        SCOPED_TRACE(emptied ? "emptied" : "cut in its data");
        auto file = pngFile();
        std::atomic<int> decodes = 0;
        auto texture = Texture::fromPixels(deferredOf(file, decodes));
        if (emptied)
            file->clear();
        else
            file->resize(file->size() - 30);
        Shown shown(texture);
        LogCapture log;
        PixelBuffer frame = shown.draw();
        EXPECT_EQ(decodes, 1);
        EXPECT_EQ(frame.pixel(10, 4), 0xffff00ffu) << "drawn as missing";
        EXPECT_EQ(frame.pixel(40, 30), 0xff203040u);
        EXPECT_NE(log.text().find("drawn as missing"), std::string::npos) << log.text();
        EXPECT_EQ(texture->data()->width(), 24);
        EXPECT_EQ(texture->copyPixels().pixel(23, 15), 0xffff00ffu);
    }
}

// The size read from a header is the size the decode gives, for every kind of file taken.
TEST_F(PicturesLetGo, TheSizeFromAHeaderIsTheDecodedSize) {
    PixelBuffer px(37, 5, 0x80402010);
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"PNG", px.encodePng()},
        {"PNG of one pixel", PixelBuffer(1, 1, 0xffffffff).encodePng()},
        {"tall PNG", PixelBuffer(3, 300, 0xff000000).encodePng()},
        {"JPEG", px.encodeJpeg()},
        {"JPEG of odd sides", PixelBuffer(17, 9, 0xff336699).encodeJpeg(50)},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        int w = 0, h = 0;
        std::string error;
        ASSERT_TRUE(PixelBuffer::precheck(c.bytes.data(), c.bytes.size(), w, h, error)) << error;
        PixelBuffer decoded;
        ASSERT_TRUE(PixelBuffer::decode(c.bytes.data(), c.bytes.size(), decoded, error)) << error;
        EXPECT_EQ(w, decoded.width());
        EXPECT_EQ(h, decoded.height());
    }
}
