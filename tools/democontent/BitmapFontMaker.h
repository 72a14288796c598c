#pragma once
// A bitmap font rendered from a TrueType face: gold glyphs with a dark rim
// packed into one page, described in the text .fnt format.

#include <string>

#include "rt/render/PixelBuffer.h"

namespace democontent {

class BitmapFontMaker {
public:
    struct Result {
        std::string fnt;
        rt::PixelBuffer page;
    };
    // Glyphs of ASCII, Latin-1 (signs and letters) and Cyrillic from the TrueType font
    // registered in rt::Fonts under ttfName; face names the font in the .fnt,
    // pageFile the page picture beside it.
    static Result make(const std::string& ttfName, const std::string& face, int size, const std::string& pageFile);
};

}  // namespace democontent
