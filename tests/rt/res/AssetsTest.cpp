// Textures from bytes, atlases and the shared asset store, with bad input.

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <limits>

#include "rt/res/AssetManager.h"
#include "support/LogCapture.h"

namespace {
// The capture is made on the first call and lasts until the program ends, so text from earlier
// tests stays in it. A test that checks the log calls clear() first, which also makes sure the
// capture exists before anything is logged.
LogCapture& testLog() {
    static LogCapture capture;
    return capture;
}
}  // namespace

using namespace rt;

namespace {

// Gives encoded bytes rather than pixels, so that callers exercise the image decoder too.
Bytes png(int w, int h, uint32_t argb) {
    PixelBuffer px(w, h, argb);
    // Mark the top-left pixel so orientation shows.
    px.setPixel(0, 0, 0xff010203);
    return px.encodePng();
}

// Written for a 16 by 16 image. The s_ names stand in neither alphabetical nor numeric order, so a
// lookup that sorted them would show. Only s_1 has a trim frame and only turned is stored rotated.
const char* kAtlasXml = R"(<TextureAtlas imagePath="lobby.png">
  <SubTexture name="s_2" x="0" y="0" width="8" height="8"/>
  <SubTexture name="s_10" x="8" y="0" width="8" height="8"/>
  <SubTexture name="s_1" x="0" y="8" width="8" height="8" frameX="-2" frameY="-1" frameWidth="12" frameHeight="10"/>
  <SubTexture name="turned" x="8" y="8" width="4" height="8" rotated="true"/>
  <SubTexture name="bg" x="0" y="0" width="16" height="16"/>
</TextureAtlas>)";

}  // namespace

// Covers lookup by exact name and by prefix, and the sizes that trimmed and rotated regions
// report.
TEST(TextureAtlas, RegionsByNameAndByPrefixInAtlasOrder) {
    auto atlas = std::make_shared<TextureAtlas>(Texture::fromColor(16, 16, 0xffffffff), kAtlasXml, "lobby");
    EXPECT_EQ(atlas->imagePath(), "lobby.png");
    EXPECT_EQ(atlas->getNames("s_"), std::vector<std::string>({"s_2", "s_10", "s_1"}));
    auto s1 = atlas->getTexture("s_1");
    ASSERT_TRUE(s1);
    EXPECT_EQ(s1->width(), 12);  // the trim frame's size
    // The frame offsets are negated: frameX -2 and frameY -1 put the 8 by 8 picture at (2, 1)
    // inside its 12 by 10 frame.
    EXPECT_EQ(s1->drawnArea(), Rect(2, 1, 8, 8));
    auto turned = atlas->getTexture("turned");
    // Stored 4 wide and 8 high, the region reports its upright size, with the sides swapped.
    EXPECT_EQ(turned->width(), 8);
    EXPECT_EQ(turned->height(), 4);
    // An unknown name gives null; a placeholder is kept for regions that are listed but bad.
    EXPECT_EQ(atlas->getTexture("missing"), nullptr);
}

// With a region 2 wide, a stored pixel (x, y) lands at (y, 1 - x) once upright: (1, 0) goes to (0,
// 0) and (1, 2) goes to (2, 0). Turning the wrong way would move both marks.
TEST(TextureAtlas, RotatedRegionComesOutUpright) {
    // Stored turned clockwise: the image's top row is the region's right column.
    PixelBuffer px(2, 3);
    px.setPixel(1, 0, 0xffff0000);  // image top left
    px.setPixel(1, 2, 0xff00ff00);  // image top right
    auto atlas = TextureAtlas(Texture::fromPixels(px));
    // The rectangle is given as stored, 2 by 3, not as it looks upright; nullopt means no trim
    // frame.
    atlas.addRegion("r", Rect(0, 0, 2, 3), std::nullopt, true);
    auto upright = atlas.getTexture("r")->copyPixels();
    ASSERT_EQ(upright.width(), 3);
    ASSERT_EQ(upright.height(), 2);
    EXPECT_EQ(upright.pixel(0, 0), 0xffff0000u);
    EXPECT_EQ(upright.pixel(2, 0), 0xff00ff00u);
}

// Bad XML leaves an atlas without regions, while a bad region costs only itself: it stays listed
// under its name and hands out a placeholder.
TEST(TextureAtlas, BadInputLogsAndFallsBack) {
    testLog().clear();
    struct Case {
        const char* name;
        std::string xml;
        const char* logged;
        // Regions held after loading, the bad ones included: the case with big and ok expects 2,
        // not 1.
        size_t regions;
    } cases[] = {
        {"not XML", "<TextureAtlas><SubTexture", "cannot read the atlas", 0},
        {"wrong root", "<Atlas/>", "no TextureAtlas element", 0},
        {"region outside the image",
         R"(<TextureAtlas><SubTexture name="big" x="10" y="10" width="50" height="8"/>
            <SubTexture name="ok" x="0" y="0" width="4" height="4"/></TextureAtlas>)",
         "region big of the atlas bad lies outside its image", 2},
        {"region not a number",
         R"(<TextureAtlas><SubTexture name="nan" x="nan8" y="8" width="4" height="8"/></TextureAtlas>)",
         "region nan of the atlas bad lies outside its image", 1},
        {"size not a number",
         R"(<TextureAtlas><SubTexture name="nan" x="0" y="0" width="4" height="nan"/></TextureAtlas>)",
         "region nan of the atlas bad lies outside its image", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testLog().clear();
        TextureAtlas atlas(Texture::fromColor(16, 16, 0xffffffff), c.xml, "bad");
        EXPECT_EQ(atlas.size(), c.regions);
        EXPECT_NE(testLog().text().find(c.logged), std::string::npos) << testLog().text();
        // Reading the pixels matters here, since coordinates outside the image would do their harm
        // in the copy and not in the lookup.
        for (const auto& name : atlas.getNames("")) EXPECT_FALSE(atlas.getTexture(name)->copyPixels().empty());
    }
    // Index 2 is the region outside the image, so this depends on the order of the table. There
    // big starts at x 10 and is 50 wide, reaching 60 in an image of 16, while ok fits and must
    // keep its own pixels.
    TextureAtlas atlas(Texture::fromColor(16, 16, 0xffffffff), cases[2].xml, "bad");
    EXPECT_TRUE(atlas.getTexture("big")->isPlaceholder());
    EXPECT_FALSE(atlas.getTexture("ok")->isPlaceholder());
}

// Sizes from a file are bounded before anything is allocated for them.
TEST(TextureAtlas, FrameSizesAreChecked) {
    // The accepted frame leaves a border of one pixel around the 8 by 8 region. The 30000 by 4
    // frame has just 120000 pixels and is still refused, so a small area does not excuse a long
    // side.
    struct Case {
        const char* frame;
        bool accepted;
    } cases[] = {
        {R"(frameX="-1" frameY="-1" frameWidth="10" frameHeight="10")", true},
        {R"(frameX="0" frameY="0" frameWidth="1e9" frameHeight="1e9")", false},
        {R"(frameX="0" frameY="0" frameWidth="30000" frameHeight="4")", false},
        {R"(frameX="0" frameY="0" frameWidth="-4" frameHeight="4")", false},
        {R"(frameX="nan" frameY="0" frameWidth="4" frameHeight="4")", false},
        {R"(frameX="0" frameY="-inf" frameWidth="4" frameHeight="4")", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        testLog().clear();
        // The region itself fits the 16 by 16 image, so only the frame under test can turn it into
        // a placeholder.
        std::string xml = std::string(R"(<TextureAtlas><SubTexture name="f" x="0" y="0" width="8" height="8" )") +
                          c.frame + "/></TextureAtlas>";
        TextureAtlas atlas(Texture::fromColor(16, 16, 0xffffffff), xml, "frames");
        auto t = atlas.getTexture("f");
        ASSERT_TRUE(t);
        EXPECT_EQ(t->isPlaceholder(), !c.accepted);
        if (!c.accepted) {
            EXPECT_NE(testLog().text().find("frame"), std::string::npos) << testLog().text();
        }
        EXPECT_FALSE(t->copyPixels().empty());
    }
    // A texture made in code with a frame too large for an image copies as nothing, with an error.
    testLog().clear();
    // Making the texture is allowed and the refusal comes from copyPixels(), which would otherwise
    // need room for 10^12 pixels.
    auto huge = Texture::fromTexture(Texture::fromColor(4, 4, 0xffffffff), Rect(0, 0, 4, 4), Rect(0, 0, 1e6, 1e6));
    EXPECT_TRUE(huge->copyPixels().empty());
    EXPECT_NE(testLog().text().find("too large"), std::string::npos) << testLog().text();
    EXPECT_TRUE(PixelBuffer(-3, 5).empty());
    // A region made in code that is not a number copies no pixel of it.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Comparisons with NaN are false, so a check that only asks whether x is too small or too
    // large would let this region through.
    auto unplaced = Texture::fromTexture(Texture::fromColor(4, 4, 0xffffffff), Rect(nan, 0, 4, 4), std::nullopt);
    const PixelBuffer copy = unplaced->copyPixels();
    // Holds for an empty copy as well, as the loops then do not run; what must not appear is the
    // parent's opaque white.
    for (int y = 0; y < copy.height(); ++y)
        for (int x = 0; x < copy.width(); ++x) EXPECT_EQ(copy.pixel(x, y), 0u);
}

// Three textures answer to bg and are told apart by width: 3 for the plain one, 16 in lobby, 4 in
// more. Removing them one at a time shows which comes next.
TEST(AssetManager, LooksUpPlainTexturesThenAtlasesInStoreOrder) {
    AssetManager assets;
    assets.addTextureAtlas("lobby", png(16, 16, 0xffffffff), kAtlasXml);
    assets.addTextureAtlas("more", std::make_shared<TextureAtlas>(
                                       Texture::fromColor(8, 8, 0xff000000),
                                       R"(<TextureAtlas><SubTexture name="s_5" x="0" y="0" width="8" height="8"/>
                                          <SubTexture name="bg" x="0" y="0" width="4" height="4"/></TextureAtlas>)"));
    auto own = Texture::fromColor(3, 3, 0xff00ff00);
    assets.addTexture("bg", own);
    EXPECT_EQ(assets.getTexture("bg"), own);
    EXPECT_EQ(assets.getTexture("s_5")->width(), 8);
    // The three names of lobby come first, in its own order, then the one from more, which was
    // added later.
    EXPECT_EQ(assets.getTextureNames("s_"), std::vector<std::string>({"s_2", "s_10", "s_1", "s_5"}));
    EXPECT_EQ(assets.getTextures("s_").size(), 4u);
    assets.removeTexture("bg");
    EXPECT_EQ(assets.getTexture("bg")->width(), 16);  // now the first atlas's
    assets.removeTextureAtlas("lobby");
    EXPECT_EQ(assets.getTexture("bg")->width(), 4);
    EXPECT_EQ(assets.getTextureAtlas("lobby"), nullptr);
    assets.add<std::string>("note", std::make_shared<std::string>("hi"));
    EXPECT_EQ(*assets.get<std::string>("note"), "hi");
    // The type asked for must match the type stored: the string under this name is not handed out
    // as an int.
    EXPECT_EQ(assets.get<int>("note"), nullptr);
    assets.addObject("cfg", Value::object({{"a", 1}}));
    EXPECT_EQ(assets.getObject("cfg")["a"].toInt(), 1);
    assets.purge();
    // Until the purge s_5 could still be found, because its atlas was never removed by name.
    EXPECT_EQ(assets.getTexture("s_5"), nullptr);
}

TEST(AssetManager, TruncatedOrJunkImageBytesGiveAPlaceholder) {
    // A PNG ends with a 12-byte closing chunk, so the first case below loses just that and keeps
    // its image data whole. It must be refused all the same.
    Bytes good = png(4, 4, 0xffffffff);
    struct Case {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"truncated PNG", Bytes(good.begin(), good.begin() + static_cast<long>(good.size() - 12))},
        {"half a PNG", Bytes(good.begin(), good.begin() + static_cast<long>(good.size() / 2))},
        {"junk", Bytes{'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'}},
        {"empty", Bytes{}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testLog().clear();
        AssetManager assets;
        auto t = assets.addTextureFromBytes("icon1", c.bytes);
        // Callers get a texture they can use even for empty input; the failure shows in
        // isPlaceholder() and in the log, which names the asset.
        ASSERT_TRUE(t);
        EXPECT_TRUE(t->isPlaceholder());
        EXPECT_NE(testLog().text().find("cannot decode image icon1"), std::string::npos);
    }
    // The uncut bytes must decode, which proves that the failures above come from the damage and
    // not from the encoder.
    AssetManager assets;
    auto t = assets.addTextureFromBytes("ok", good);
    EXPECT_FALSE(t->isPlaceholder());
    EXPECT_EQ(t->width(), 4);
}

// Uses an even grey, so swapped colour channels would go unnoticed here; the test is about
// decoding, size and alpha.
TEST(Texture, JpegBytesDecode) {
    PixelBuffer src(8, 8, 0xff808080);
    Bytes jpeg;
    // The writer may deliver the file in several pieces, so the callback appends each one to the
    // vector passed as its context.
    stbi_write_jpg_to_func(
        [](void* ctx, void* data, int size) {
            auto* out = static_cast<Bytes*>(ctx);
            out->insert(out->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
        },
        &jpeg, 8, 8, 4, src.data(), 90);
    auto t = Texture::fromBytes(jpeg.data(), jpeg.size(), "photo");
    ASSERT_FALSE(t->isPlaceholder());
    EXPECT_EQ(t->width(), 8);
    uint32_t p = t->pixels().pixel(4, 4);
    // JPEG stores no alpha, so the decoder has to fill it in as opaque.
    EXPECT_EQ(p >> 24, 0xffu);
    // Compression is lossy, so green may miss 128 by up to 3.
    EXPECT_NEAR(static_cast<int>((p >> 8) & 0xff), 128, 3);
}
