#pragma once
// The fonts the application draws text with: fonts compiled into the program
// and fonts brought by font movies, each reached by its own name (the family
// the font declares, with its style unless that is the plain one: "DejaVu
// Sans Bold") or by an alias the application gives it. The runtime draws a
// field that names either. A later registration under the same names
// replaces the earlier entries.
//
// A query for a name that is neither sends an exception report of type
// "fonts"; outside "PRODUCTION" it then throws std::runtime_error with the
// same text, in "PRODUCTION" it answers no font ("" and false).

#include <functional>
#include <memory>
#include <string>

#include "rt/core/Value.h"
#include "rt/text/BitmapFont.h"

class FontManager {
public:
    // A font class: TrueType data, or a bitmap font with its face name.
    struct FontClass {
        std::function<rt::Bytes()> ttf;
        rt::BitmapFontPtr bitmap;
    };
    // A registered font: the runtime's font under its own name.
    struct Font {
        std::string fontName;
        std::string fontStyle;  // "regular", "bold", "italic", "boldItalic"
        std::string fontType;   // "embedded" (TrueType) or "bitmap"
    };
    using FontPtr = std::shared_ptr<const Font>;

    // Registers the font in the runtime's font list under its own name, and
    // the alias. False (logged) when the data do not load.
    static bool registerApplicationFont(const FontClass& fontClass, const std::string& alias);
    static bool isFontRegistered(const std::string& name);
    static FontPtr getFont(const std::string& name);
    static std::string getFontName(const std::string& name);
    static std::string getFontStyle(const std::string& name);
    static std::string getFontType(const std::string& name);
    static bool fontHasGlyphs(const std::string& name, const std::string& text);

    static void reset();

private:
    static FontPtr lookup(const std::string& name);
    static FontPtr required(const std::string& name);
};
