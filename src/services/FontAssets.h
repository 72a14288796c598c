#pragma once
// The fonts compiled into the program, registered once at framework start:
// the display font and the typefaces the layouts and artwork name, each under
// the design name the screens use, and the locale's font references that keep
// every design font on its face and size in each language. The typefaces are
// artwork that comes with the installation (fonts/<file>); where it has none,
// or one that does not load, the system's copy of the same file is used.
// Japanese needs a face of its own, which comes as the font movie
// JAPANESE_FONT when the language is switched to it.

#include <string>

#include "engine/managers/FontManager.h"

class FontAssets {
public:
    // The design names and the file of the face each is drawn with.
    struct DesignFont {
        const char* name;
        const char* file;
    };
    static constexpr const char* JAPANESE_FONT = "Font_Japanese";
    static constexpr DesignFont DESIGN_FONTS[] = {
        {"BigNoodleTitlingCyr", "DejaVuSans-Bold.ttf"},
        {"a_FuturaRound Bold", "DejaVuSans-Bold.ttf"},
        {"HelveticaNeueCyr", "DejaVuSans.ttf"},
    };

    // The bytes of a face: the installation's fonts/<file>, else the system's; none when neither loads.
    static rt::Bytes readFace(const std::string& file);
    static void init();
};
