// Text fields drawn off screen with a bitmap font made here and with a
// TrueType font from the system (fonts-dejavu-core).

#include <gtest/gtest.h>

#include "rt/render/SoftwareRenderer.h"
#include "rt/scene/Painter.h"
#include "rt/scene/Stage.h"
#include "rt/text/BitmapFont.h"
#include "rt/text/Fonts.h"
#include "rt/text/TextField.h"
#include "support/LogCapture.h"
#include "support/StaticReset.h"

namespace {
// The capture is made at the first call and lives until the program ends, so text from several
// tests gathers in it. A test that looks for a message clears it first.
LogCapture& testLog() {
    static LogCapture capture;
    return capture;
}
}  // namespace

using namespace rt;

namespace {

// Glyph "A" is a full 8 x 8 block, "B" the left half of one; both advance 10.
const char* kFntText =
    "info face=\"Blocks\" size=10 bold=0\n"
    "common lineHeight=10 base=8 scaleW=16 scaleH=8 pages=1\n"
    "page id=0 file=\"blocks.png\"\n"
    "chars count=3\n"
    "char id=65 x=0 y=0 width=8 height=8 xoffset=0 yoffset=1 xadvance=10 page=0\n"
    "char id=66 x=8 y=0 width=4 height=8 xoffset=0 yoffset=1 xadvance=10 page=0\n"
    "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=5 page=0\n"
    "kerning first=65 second=66 amount=-2\n";

// The same two letters as in the text form, but without the space and the kerning pair, which is
// why this font counts two glyphs.
const char* kFntXml = R"(<?xml version="1.0"?>
<font><info face="Blocks" size="10"/><common lineHeight="10" base="8"/>
<pages><page id="0" file="blocks.png"/></pages>
<chars count="2"><char id="65" x="0" y="0" width="8" height="8" xoffset="0" yoffset="1" xadvance="10"/>
<char id="66" x="8" y="0" width="4" height="8" xoffset="0" yoffset="1" xadvance="10"/></chars></font>)";

// The page is solid white and has the 16 x 8 size the font text declares. A glyph therefore draws
// as a filled rectangle in the text colour, and single pixels can be predicted from the metrics.
TexturePtr page() { return Texture::fromColor(16, 8, 0xffffffff); }

class TextFieldTest : public ::testing::Test {
protected:
    // The reset comes first because the fonts are registered in static state and it would wipe out
    // a font registered before it. The assertion stops a test from running without its font.
    void SetUp() override {
        resetCoreState();
        ASSERT_TRUE(Fonts::registerBitmapFont("Blocks", kFntText, page()));
    }
    void TearDown() override { resetCoreState(); }

    // Draws the node on a stage of its own over opaque black, so a pixel the text leaves alone
    // reads 0xff000000. The stage lasts for one call, and a test may draw the same field again
    // after changing it.
    PixelBuffer draw(const DisplayObjectPtr& node, int w = 64, int h = 32) {
        auto stage = make<Stage>(w, h);
        stage->addChild(node);
        SoftwareRenderer r(w, h);
        Painter(r).renderFrame(*stage, 0xff000000);
        PixelBuffer px;
        r.readPixels(px);
        return px;
    }
    // Counts pixels whose green is above 128, so white text counts, while pure red and the faint
    // edges of smoothed letters do not. The right and bottom edges of the area are left out, as
    // usual for a rectangle.
    static int brightPixels(const PixelBuffer& px, const Rect& area) {
        int n = 0;
        for (int y = static_cast<int>(area.y); y < area.bottom(); ++y)
            for (int x = static_cast<int>(area.x); x < area.right(); ++x)
                if (((px.pixel(x, y) >> 8) & 0xff) > 128) ++n;
        return n;
    }
};

}  // namespace

TEST_F(TextFieldTest, BitmapFontGlyphsAtTheirPlacesInTheirColour) {
    TextFormat f;
    f.font = "Blocks";
    f.size = 10;
    f.color = 0xff0000;
    f.horizontalAlign = "left";
    f.verticalAlign = "top";
    auto tf = make<TextField>(60, 20, "AB", f);
    auto px = draw(tf);
    EXPECT_EQ(px.pixel(4, 4), 0xffff0000u);   // A
    EXPECT_EQ(px.pixel(4, 0), 0xff000000u);   // the y offset of 1
    // A advances 10 and the kerning takes 2 back, so B covers x from 8 to 11: 9 is lit and 12 is
    // not.
    EXPECT_EQ(px.pixel(9, 4), 0xffff0000u);   // B, pulled 2 px left by kerning
    EXPECT_EQ(px.pixel(12, 4), 0xff000000u);  // B is only 4 wide
    // The width adds up advances, not ink: 10 - 2 + 10 = 18, although the last lit column is 11.
    EXPECT_EQ(tf->textBounds().width, 18);
}

TEST_F(TextFieldTest, AlignmentAutoScaleAndAutoSize) {
    TextFormat f;
    f.font = "Blocks";
    f.size = 10;
    f.color = 0xffffff;
    auto centred = make<TextField>(40, 20, "A", f);
    // The format's own alignment is centred both ways. One letter measures 10 x 10, the advance by
    // the line height, which leaves (40 - 10) / 2 = 15 and (20 - 10) / 2 = 5.
    EXPECT_EQ(centred->textBounds(), Rect(15, 5, 10, 10));
    f.horizontalAlign = "right";
    f.verticalAlign = "bottom";
    auto right = make<TextField>(40, 20, "A", f);
    EXPECT_EQ(right->textBounds(), Rect(30, 10, 10, 10));

    // Six letters need 60 at size 10; a 30-wide box shrinks them to size 5.
    auto shrunk = make<TextField>(30, 10, "AAAAAA", f);
    // With wrapping off the text stays on one line, so a smaller size is the way left to make it
    // fit.
    shrunk->setWordWrap(false);
    shrunk->setAutoScale(true);
    EXPECT_EQ(shrunk->shownSize(), 5);

    auto grows = make<TextField>(5, 5, "AAA", f);
    grows->setAutoSize(TextField::AutoSize::Horizontal);
    // Three advances of 10 make 30; the width of 5 given above no longer counts.
    EXPECT_EQ(grows->boxWidth(), 30);

    // Wrapping by words, one line per word here.
    f.horizontalAlign = "left";
    f.verticalAlign = "top";
    auto wrapped = make<TextField>(25, 40, "AA AA", f);
    // Each word is 20 wide and fits the 25, but both with the space need 45. The text breaks into
    // two lines of 10.
    EXPECT_EQ(wrapped->textBounds().height, 20);
}

TEST_F(TextFieldTest, XmlFontsParseAndBadFontsAreRefused) {
    ASSERT_TRUE(Fonts::registerBitmapFont("BlocksXml", kFntXml, page()));
    EXPECT_EQ(Fonts::bitmapFont("BlocksXml")->glyphCount(), 2u);
    EXPECT_EQ(Fonts::bitmapFont("BlocksXml")->face(), "Blocks");
    struct Case {
        const char* name;
        std::string data;
    } cases[] = {
        {"junk", "\x01\x02 not a font"},
        {"broken XML", "<font><info size=\"10\"/><chars><char id="},
        {"no glyphs", "info face=x size=10\ncommon lineHeight=10\n"},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases expect the same message, so one left from the case before would hide a missing
        // one.
        testLog().clear();
        EXPECT_FALSE(Fonts::registerBitmapFont("Bad", c.data, page()));
        EXPECT_NE(testLog().text().find("the bitmap font Bad does not parse"), std::string::npos);
        // A refused font must leave no entry under its name.
        EXPECT_EQ(Fonts::bitmapFont("Bad"), nullptr);
    }
}

// Char ids and kerning pairs are whole numbers: ones out of range or not
// finite are left out with an error, the rest of the font stays.
TEST_F(TextFieldTest, FontIdsOutOfRangeAreLeftOut) {
    // 4294967296 is 2 to the 32nd, one more than a 32-bit id can hold. The others are negative,
    // not finite or far too large.
    const std::string bad[] = {"-5", "inf", "-inf", "nan", "1e20", "4294967296"};
    for (bool xml : {false, true}) {
        std::string fnt = xml ? "<font><info face=\"F\" size=\"10\"/><common lineHeight=\"10\"/><chars>"
                              : "info face=F size=10\ncommon lineHeight=10\n";
        auto ch = [&](const std::string& id) {
            return xml ? "<char id=\"" + id + "\" x=\"0\" y=\"0\" width=\"8\" height=\"8\" xadvance=\"10\"/>"
                       : "char id=" + id + " x=0 y=0 width=8 height=8 xadvance=10\n";
        };
        auto kern = [&](const std::string& a, const std::string& b) {
            return xml ? "<kerning first=\"" + a + "\" second=\"" + b + "\" amount=\"-3\"/>"
                       : "kerning first=" + a + " second=" + b + " amount=-3\n";
        };
        // The good char comes before the bad ones and the good kerning pair after them, so the
        // test also shows that a bad row does not end the parsing.
        fnt += ch("65");
        for (const auto& id : bad) fnt += ch(id);
        if (xml) fnt += "</chars><kernings>";
        // A bad id is tried on either side of the pair, since both have to be checked.
        for (const auto& id : bad) fnt += kern(id, "65") + kern("65", id);
        fnt += kern("65", "65");
        if (xml) fnt += "</kernings></font>";
        SCOPED_TRACE(fnt);
        testLog().clear();
        std::string error;
        auto font = BitmapFont::parse(fnt, page(), error);
        ASSERT_TRUE(font) << error;
        EXPECT_EQ(font->glyphCount(), 1u);
        EXPECT_EQ(font->kerning(65, 65), -3);
        // Wrapped to 32 bits, -5 would be 0xfffffffb and 4294967296 would be 0. A pair found under
        // either id would mean that a bad number was converted instead of left out.
        EXPECT_EQ(font->kerning(0xfffffffbu, 65), 0);
        EXPECT_EQ(font->kerning(0, 65), 0);
        EXPECT_NE(testLog().text().find("char id"), std::string::npos) << testLog().text();
    }
}

TEST_F(TextFieldTest, TrueTypeTextDrawsInsideItsBox) {
    std::string path = Fonts::defaultTtfPath();
    ASSERT_FALSE(path.empty()) << "fonts-dejavu-core is installed by scripts/setup.sh";
    ASSERT_TRUE(Fonts::registerTtfFile("DejaVu", path));
    TextFormat f;
    f.font = "DejaVu";
    f.size = 24;
    f.color = 0xffffff;
    auto tf = make<TextField>(60, 30, "HH", f);
    tf->setPosition(2, 1);
    auto px = draw(tf);
    Rect text = tf->textBounds();
    EXPECT_GT(text.width, 20);
    EXPECT_GT(brightPixels(px, Rect(2, 1, 60, 30)), 60);
    // The box starts at row 1 and is 30 high, so row 31 is the first one below it and the last one
    // drawn.
    EXPECT_EQ(brightPixels(px, Rect(0, 31, 64, 1)), 0);  // nothing below the box

    // An outline in another colour lies around the letters.
    f.outlineWidth = 2;
    f.outlineColor = 0xff0000;
    tf->setFormat(f);
    auto outlined = draw(tf);
    int red = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x) {
            uint32_t p = outlined.pixel(x, y);
            // High red with low green picks out the outline: the white letters have high green and
            // the black ground has no red.
            if (((p >> 16) & 0xff) > 200 && ((p >> 8) & 0xff) < 60) ++red;
        }
    EXPECT_GT(red, 20);
}

// Layouts name fonts by the names the application gave them: an alias draws
// with its font, a font registered under the name itself comes first, and a
// bold face asked for bold is drawn as it is, not made bolder.
TEST_F(TextFieldTest, AnAliasDrawsWithItsFontAndABoldFaceIsNotMadeBolder) {
    const std::string dir = "/usr/share/fonts/truetype/dejavu/";
    ASSERT_TRUE(Fonts::registerTtfFile("DejaVu Sans", dir + "DejaVuSans.ttf"));
    ASSERT_TRUE(Fonts::registerTtfFile("DejaVu Sans Bold", dir + "DejaVuSans-Bold.ttf"));
    // Returns the picture as PNG bytes, so comparing two results compares whole drawings, and a
    // difference in one pixel is enough to tell them apart.
    auto drawn = [&](const std::string& font, bool bold) {
        TextFormat f;
        f.font = font;
        f.size = 20;
        f.color = 0xffffff;
        f.bold = bold;
        return draw(make<TextField>(64, 32, "Hm", f)).encodePng();
    };
    testLog().clear();
    Fonts::alias("Title", "DejaVu Sans Bold");
    Fonts::alias("Blockish", "Blocks");
    EXPECT_TRUE(Fonts::hasTtf("Title"));
    EXPECT_EQ(Fonts::bitmapFont("Blockish"), Fonts::bitmapFont("Blocks"));
    EXPECT_EQ(drawn("Title", false), drawn("DejaVu Sans Bold", false));
    // A name that is not found is drawn in the default font with this warning, so its absence
    // shows that the alias was resolved.
    EXPECT_EQ(testLog().text().find("unknown font"), std::string::npos) << testLog().text();

    EXPECT_EQ(drawn("DejaVu Sans Bold", true), drawn("DejaVu Sans Bold", false));
    EXPECT_NE(drawn("DejaVu Sans", true), drawn("DejaVu Sans", false)) << "a regular face is emboldened";

    // The alias Title still points to the bold face. The regular face is registered under the same
    // name so that the drawing shows which of the two was taken.
    ASSERT_TRUE(Fonts::registerTtfFile("Title", dir + "DejaVuSans.ttf"));
    EXPECT_EQ(drawn("Title", false), drawn("DejaVu Sans", false)) << "the font of the name itself";
    Fonts::reset();
    // The reset drops the fonts too. Blocks is registered again so that a null for Blockish means
    // the alias is gone, not just the font it pointed to.
    ASSERT_TRUE(Fonts::registerBitmapFont("Blocks", kFntText, page()));
    EXPECT_FALSE(Fonts::bitmapFont("Blockish")) << "the reset forgets the aliases";
}

TEST_F(TextFieldTest, AFontThatDoesNotLoadFallsBackToTheDefault) {
    testLog().clear();
    // A failed load does not register the name, which is why the drawing below meets Broken as an
    // unknown font.
    EXPECT_FALSE(Fonts::registerTtf("Broken", Bytes{'n', 'o', 't', ' ', 't', 't', 'f'}));
    EXPECT_NE(testLog().text().find("the font Broken does not load"), std::string::npos);
    TextFormat f;
    f.font = "Broken";
    f.size = 24;
    f.color = 0xffffff;
    auto tf = make<TextField>(60, 30, "HH", f);
    auto px = draw(tf);
    EXPECT_GT(brightPixels(px, Rect(0, 0, 60, 30)), 60);  // drawn in the default font
    EXPECT_NE(testLog().text().find("unknown font Broken"), std::string::npos);
}
