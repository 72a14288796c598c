/*
 * Exercises the font registry from loading to lookup. A font goes in through
 * registerApplicationFont or FontAssets::init, and can then be asked for by its alias or by its
 * own name. Results are read back through FontManager, through rt::Fonts for what the runtime can
 * draw with, and through the Exception queue and the Debug log for what was reported. The tests
 * that name DejaVu files read them from the system's font directory, so those faces must be
 * installed. Registration order matters, because a later font takes over an alias already in use.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "FontAssets.h"
#include "Font_BigNoodleTitling.h"
#include "engine/classes/Locale.h"
#include "engine/debug/Debug.h"
#include "engine/debug/Exception.h"
#include "engine/managers/FontManager.h"
#include "model/common/Settings.h"
#include "rt/core/Runtime.h"
#include "rt/core/StaticState.h"
#include "rt/io/Storage.h"
#include "rt/text/Fonts.h"
#include "rt/text/TextField.h"
#include "support/CoreState.h"
#include "support/TempDir.h"
#include "support/VirtualRuntime.h"

namespace {

// A bitmap font of the letters A and B.
FontManager::FontClass blocks() {
    // The glyph cells must fit the texture made below: A takes columns 0 to 7 and B columns 8 to
    // 11, within a width of 16 and a height of 8.
    std::string error;
    auto font = rt::BitmapFont::parse(
        "info face=\"Blocks\" size=10\n"
        "common lineHeight=10 base=8 scaleW=16 scaleH=8 pages=1\n"
        "page id=0 file=\"blocks.png\"\n"
        "char id=65 x=0 y=0 width=8 height=8 xoffset=0 yoffset=1 xadvance=10 page=0\n"
        "char id=66 x=8 y=0 width=4 height=8 xoffset=0 yoffset=1 xadvance=10 page=0\n",
        rt::Texture::fromColor(16, 8, 0xffffffff), error);
    EXPECT_TRUE(font) << error;
    // The first member is the byte loader of an embedded face, the second a finished bitmap font.
    // A font sets one and leaves the other null.
    return {nullptr, font};
}

class FontManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::StaticState::resetAll();
        resetCoreState();
        rt::Fonts::reset();
        Debug::setEcho(false);
        // PRODUCTION lets a lookup of a missing font return an empty answer and file a report.
        // Under LOCAL such a lookup throws, which would end the tests that expect return values.
        Settings::setSetting("MODE", "PRODUCTION");
    }
    void TearDown() override { rt::StaticState::resetAll(); }

    // Built with the fixture object, so it exists before SetUp resets the static state and is
    // destroyed only after TearDown has reset it again.
    rt::Runtime run{testsupport::virtualClock()};
};

TEST_F(FontManagerTest, TheDisplayFontIsFoundByAliasAndOwnName) {
    FontAssets::init();
    const std::string alias = Font_BigNoodleTitling::ALIAS;
    ASSERT_TRUE(FontManager::isFontRegistered(alias));
    const std::string own = FontManager::getFontName(alias);
    EXPECT_FALSE(own.empty());
    // The two names have to differ, or the comparisons below would look up one key twice and prove
    // nothing about the second.
    EXPECT_NE(own, alias);
    EXPECT_TRUE(FontManager::isFontRegistered(own));
    // Pointers are compared, so both names must lead to the same font object and not to two copies
    // with equal data.
    EXPECT_EQ(FontManager::getFont(alias), FontManager::getFont(own));
    EXPECT_EQ(FontManager::getFontType(alias), "embedded");
    EXPECT_EQ(FontManager::getFontType(own), "embedded");
    EXPECT_EQ(FontManager::getFontStyle(alias), "bold");
    // The runtime draws with it under its own name.
    EXPECT_TRUE(rt::Fonts::hasTtf(own));
    EXPECT_TRUE(FontManager::fontHasGlyphs(alias, "Level 12: 1.000.000"));
    // The three bytes E6 BC A2 are the UTF-8 form of the single code point U+6F22, so the text has
    // to be decoded before glyphs are looked up.
    EXPECT_FALSE(FontManager::fontHasGlyphs(alias, "\xE6\xBC\xA2"));  // a CJK ideograph
}

TEST_F(FontManagerTest, ALaterFontTakesOverTheAlias) {
    FontManager::registerApplicationFont(Font_BigNoodleTitling::font(), "Digits");
    // Read before the second registration, because from then on the alias answers with the name of
    // the bitmap font.
    const std::string first = FontManager::getFontName("Digits");
    ASSERT_TRUE(FontManager::registerApplicationFont(blocks(), "Digits"));
    // The own name comes from the face attribute of the info line in blocks().
    EXPECT_EQ(FontManager::getFontName("Digits"), "Blocks");
    EXPECT_EQ(FontManager::getFontType("Digits"), "bitmap");
    EXPECT_TRUE(FontManager::fontHasGlyphs("Digits", "ABBA"));
    // One letter without a glyph is enough for a no: A and B are described, C is not.
    EXPECT_FALSE(FontManager::fontHasGlyphs("Digits", "ABC"));
    // The first font stays reachable by its own name.
    EXPECT_TRUE(FontManager::isFontRegistered(first));
}

TEST_F(FontManagerTest, DataThatDoNotLoadRegisterNothing) {
    // The loader itself succeeds and hands over three bytes, so it is the parsing of the data that
    // has to fail. The alias must not be left behind when it does.
    FontManager::FontClass broken{[] { return rt::Bytes{1, 2, 3}; }, nullptr};
    EXPECT_FALSE(FontManager::registerApplicationFont(broken, "Broken"));
    EXPECT_FALSE(FontManager::isFontRegistered("Broken"));
}

TEST_F(FontManagerTest, AMissingFontIsReportedAndThrowsOutsideProduction) {
    // This query has to come before the lookups below, while the queue is still empty, to show
    // that it files no report of its own.
    EXPECT_FALSE(FontManager::isFontRegistered("Nope"));
    EXPECT_TRUE(Exception::QUEUE().empty()) << "isFontRegistered only answers";

    // In production each lookup gives a neutral answer: null, an empty string or false. Callers
    // have to be ready for these.
    EXPECT_EQ(FontManager::getFont("Nope"), nullptr);
    EXPECT_EQ(FontManager::getFontName("Nope"), "");
    EXPECT_FALSE(FontManager::fontHasGlyphs("Nope", "A"));
    ASSERT_FALSE(Exception::QUEUE().empty());
    // Only the front entry is checked, so the test does not fix how many reports the three lookups
    // file.
    EXPECT_EQ(Exception::QUEUE().front()["type"].toString(), "fonts");
    EXPECT_EQ(Exception::QUEUE().front()["definition"].toString(), "FontManager can not found font with name: Nope");

    // The mode is read at the time of the lookup, so the change takes effect without registering
    // anything again.
    Settings::setSetting("MODE", "LOCAL");
    EXPECT_THROW(FontManager::getFontStyle("Nope"), std::runtime_error);
    EXPECT_THROW(FontManager::getFontType("Nope"), std::runtime_error);
}

}  // namespace

namespace {
// The file name is captured by value, since the loader can run after this function has returned. A
// file that cannot be read gives empty bytes instead of an exception.
FontManager::FontClass systemFace(const std::string& file) {
    return {[file] { return rt::Storage::readFile("/usr/share/fonts/truetype/dejavu/" + file).value_or(rt::Bytes()); },
            nullptr};
}
}  // namespace

TEST_F(FontManagerTest, TheBoldAndTheRegularFaceOfOneFamilyAreTwoFontsAndTheirAliasesDraw) {
    ASSERT_TRUE(FontManager::registerApplicationFont(systemFace("DejaVuSans.ttf"), "Body"));
    ASSERT_TRUE(FontManager::registerApplicationFont(systemFace("DejaVuSans-Bold.ttf"), "Head"));
    // The own name of the bold face carries its style, which keeps the two faces from sharing one
    // entry.
    EXPECT_EQ(FontManager::getFontName("Body"), "DejaVu Sans");
    EXPECT_EQ(FontManager::getFontName("Head"), "DejaVu Sans Bold");
    EXPECT_EQ(FontManager::getFontStyle("Body"), "regular");
    EXPECT_EQ(FontManager::getFontStyle("Head"), "bold");
    for (const char* name : {"Body", "Head", "DejaVu Sans", "DejaVu Sans Bold"})
        EXPECT_TRUE(rt::Fonts::hasTtf(name)) << name;
}

// Every name the layouts and artwork give a text is registered, and the
// locale keeps each on its face in every language, so styling a field of any
// of them logs nothing.
TEST_F(FontManagerTest, TheDesignFontsAreRegisteredAndKeepTheirFaceInEveryLanguageButJapanese) {
    FontAssets::init();
    std::vector<std::string> names = {Font_BigNoodleTitling::ALIAS};
    for (const auto& d : FontAssets::DESIGN_FONTS) names.push_back(d.name);
    const rt::Value& references = Locale::fontsReferences();
    // Cleared after the registrations, so that the search at the end sees only what the lookups
    // and the styling below have logged.
    Debug::reset();
    for (const auto& name : names) {
        ASSERT_TRUE(FontManager::isFontRegistered(name)) << name;
        EXPECT_TRUE(rt::Fonts::hasTtf(name)) << name;
        // Each font is tried under the registered name and under its own, since a layout may use
        // either.
        for (const std::string& design : {name, FontManager::getFontName(name)})
            for (const auto& language : Locale::LOCALES) {
                if (language == Locale::JP) {
                    // Japanese is drawn with the face of its font movie.
                    EXPECT_EQ(references[design][language]["name"].toString(), FontAssets::JAPANESE_FONT) << design;
                    continue;
                }
                EXPECT_EQ(references[design][language]["name"].toString(), design) << design << " " << language;
                Settings::setSetting("LANGUAGE", language);
                rt::TextFormat format;
                format.font = design;
                // The size is set so that the check below can tell whether the locale scaled the
                // text: 20 must come out as 20.
                format.size = 20;
                auto field = rt::make<rt::TextField>(100, 30, "", format);
                Locale::applyText(field, "Bonus");
                // The field ends up with the font's own name even when the format was given an
                // alias, so the alias is resolved on the way.
                EXPECT_EQ(field->format().font, FontManager::getFontName(design));
                EXPECT_EQ(field->format().size, 20);
            }
    }
    EXPECT_EQ(Debug::getAllLog().find("Locale::"), std::string::npos) << Debug::getAllLog();
    // Five Cyrillic letters, a space and an accented Latin e: 7 characters in 13 bytes, which one
    // face has to cover together.
    EXPECT_TRUE(FontManager::fontHasGlyphs("HelveticaNeueCyr", "\xD0\x91\xD0\xBE\xD0\xBD\xD1\x83\xD1\x81 \xC3\xA9"));
}

TEST_F(FontManagerTest, TheInstallationsFaceComesFirstAndOneThatDoesNotLoadFallsBackToTheSystems) {
    TempDir install;
    std::filesystem::create_directories(install.file("fonts"));
    // The folder must be set before FontAssets::init, which looks there for the font files.
    rt::Storage::setInstallDir(install.path());
    // The display font's file holds the regular face here, so it shows which copy was read.
    auto regular = rt::Storage::readFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    ASSERT_TRUE(regular);
    ASSERT_TRUE(rt::Storage::writeFileAtomic(install.file("fonts/DejaVuSans-Bold.ttf"), *regular));
    FontAssets::init();
    // The file is named as the bold face but holds the regular one. The system's copy would answer
    // "DejaVu Sans Bold", so this name proves that the installed file was read.
    EXPECT_EQ(FontManager::getFontName(Font_BigNoodleTitling::ALIAS), "DejaVu Sans");

    ASSERT_TRUE(rt::Storage::writeFileAtomic(install.file("fonts/DejaVuSans-Bold.ttf"), std::string("not a font")));
    Debug::reset();
    // A second init registers the fonts again, and the alias moves from the regular face to the
    // newly loaded one.
    FontAssets::init();
    EXPECT_EQ(FontManager::getFontName(Font_BigNoodleTitling::ALIAS), "DejaVu Sans Bold");
    EXPECT_NE(Debug::getAllLog().find("does not load; the system's copy is used"), std::string::npos);
}
