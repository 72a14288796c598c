#pragma once
// Fonts by name: bitmap fonts and TrueType fonts (SDL2_ttf). A text field
// whose font is unknown or did not load uses the default TrueType font.

#include <optional>
#include <string>
#include <vector>

#include "rt/core/Value.h"
#include "rt/text/BitmapFont.h"

typedef struct _TTF_Font TTF_Font;

namespace rt {

class Fonts {
public:
    static constexpr const char* DEFAULT = "_sans";

    static void registerBitmapFont(const std::string& name, BitmapFontPtr font);
    // Parses .fnt data; a font that does not parse logs an error and is not registered.
    static bool registerBitmapFont(const std::string& name, const std::string& fnt, const TexturePtr& page);
    // TrueType data; data that does not load logs an error and is not registered.
    static bool registerTtf(const std::string& name, Bytes data);
    static bool registerTtfFile(const std::string& name, const std::string& path);

    // The face names TrueType data declare (family "DejaVu Sans", style
    // "Bold"); none when the data do not load.
    struct TtfFace {
        std::string family;
        std::string style;
    };
    static std::optional<TtfFace> describeTtf(const Bytes& data);
    // Whether the font registered under the name (TrueType first, then
    // bitmap) has a glyph for every character of the UTF-8 text; false for
    // an unknown name (never the default font's answer).
    static bool hasGlyphs(const std::string& name, const std::string& text);

    // Makes a second name lead to a registered font (TrueType or bitmap), so
    // fields may name a font by the alias the application gave it. A font
    // registered under the name itself comes first.
    static void alias(const std::string& name, const std::string& target);
    // The renderer's style flags for a field's bold and italic: a face that
    // is bold already is not made bolder.
    static int style(TTF_Font* font, bool bold, bool italic);

    static BitmapFontPtr bitmapFont(const std::string& name);
    static bool hasTtf(const std::string& name);
    // The TrueType font of a name at a pixel size; the default font for an
    // unknown name; null when not even that is there.
    static TTF_Font* ttf(const std::string& name, int pixelSize);
    static std::string defaultTtfPath();
    static void reset();
};

}  // namespace rt
