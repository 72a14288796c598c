/*
 * Keeps the application's fonts in two maps and answers queries by own name or alias. Registration
 * gives the font to the runtime first and fills the maps only once that has worked, so a font that
 * fails to load leaves no entry. The getters and the glyph test go through required, which reports
 * an unknown name, while isFontRegistered uses the silent lookup.
 */
#include "engine/managers/FontManager.h"

#include <map>
#include <stdexcept>

#include "engine/debug/Debug.h"
#include "engine/debug/Exception.h"
#include "model/common/Settings.h"
#include "rt/core/StaticState.h"
#include "rt/text/Fonts.h"

namespace {

struct State {
    // Fonts by their own name; the second map leads from an alias to that name, so resolving an
    // alias takes two steps.
    std::map<std::string, FontManager::FontPtr> appFonts;
    std::map<std::string, std::string> fontsNamesConformity;
};

State& st() {
    static State s;
    return s;
}

static const rt::StaticState::Join joinReset{"FontManager", &FontManager::reset};

// Matches parts of the style text, case-sensitively: "Bold Oblique" gives "boldItalic", "Oblique"
// gives "italic", and a style with none of these words, such as "Light", gives "regular".
std::string styleOf(const std::string& faceStyle) {
    bool bold = faceStyle.find("Bold") != std::string::npos;
    bool italic = faceStyle.find("Italic") != std::string::npos || faceStyle.find("Oblique") != std::string::npos;
    return bold && italic ? "boldItalic" : bold ? "bold" : italic ? "italic" : "regular";
}

// The face's own name: its family, with the style unless that is the plain one, so the bold and the
// regular face of one family are two fonts ("DejaVu Sans Bold", "DejaVu Sans").
std::string ownName(const rt::Fonts::TtfFace& face) {
    for (const char* plain : {"", "Regular", "regular", "Book", "Normal", "Roman"})
        if (face.style == plain) return face.family;
    return face.family + " " + face.style;
}

}  // namespace

bool FontManager::registerApplicationFont(const FontClass& fontClass, const std::string& alias) {
    Font font;
    if (fontClass.bitmap) {
        font = {fontClass.bitmap->face(), "regular", "bitmap"};
        // A bitmap font without a face name goes by its alias, so the alias then maps to itself.
        if (font.fontName.empty()) font.fontName = alias;
        rt::Fonts::registerBitmapFont(font.fontName, fontClass.bitmap);
    } else {
        rt::Bytes data = fontClass.ttf ? fontClass.ttf() : rt::Bytes();
        auto face = rt::Fonts::describeTtf(data);
        // The description must come first, because the own name is built from it and the data are
        // moved away into the runtime here.
        if (!face || face->family.empty() || !rt::Fonts::registerTtf(ownName(*face), std::move(data))) {
            Debug::error("FontManager::registerApplicationFont - the font for " + alias + " does not load");
            return false;
        }
        font = {ownName(*face), styleOf(face->style), "embedded"};
    }
    // Fields that name the font by its alias draw with it too.
    rt::Fonts::alias(alias, font.fontName);
    auto registered = std::make_shared<const Font>(font);
    st().fontsNamesConformity[alias] = registered->fontName;
    st().appFonts[registered->fontName] = registered;
    return true;
}

FontManager::FontPtr FontManager::lookup(const std::string& name) {
    auto& s = st();
    auto own = s.appFonts.find(name);
    // An own name wins over an alias spelled the same.
    if (own != s.appFonts.end()) return own->second;
    auto alias = s.fontsNamesConformity.find(name);
    if (alias == s.fontsNamesConformity.end()) return nullptr;
    auto font = s.appFonts.find(alias->second);
    return font == s.appFonts.end() ? nullptr : font->second;
}

FontManager::FontPtr FontManager::required(const std::string& name) {
    if (auto font = lookup(name)) return font;
    const std::string text = "FontManager can not found font with name: " + name;
    Exception("fonts", text);
    if (Settings::MODE() != Settings::MODE_PRODUCTION) throw std::runtime_error(text);
    return nullptr;
}

bool FontManager::isFontRegistered(const std::string& name) { return lookup(name) != nullptr; }

FontManager::FontPtr FontManager::getFont(const std::string& name) { return required(name); }

std::string FontManager::getFontName(const std::string& name) {
    auto font = required(name);
    return font ? font->fontName : "";
}

std::string FontManager::getFontStyle(const std::string& name) {
    auto font = required(name);
    return font ? font->fontStyle : "";
}

std::string FontManager::getFontType(const std::string& name) {
    auto font = required(name);
    return font ? font->fontType : "";
}

bool FontManager::fontHasGlyphs(const std::string& name, const std::string& text) {
    auto font = required(name);
    // The runtime is asked under the font's own name, so the test works for an alias too.
    return font && rt::Fonts::hasGlyphs(font->fontName, text);
}

// Empties both maps at once; a FontPtr a caller still holds stays valid through its shared
// ownership.
void FontManager::reset() { st() = State(); }
