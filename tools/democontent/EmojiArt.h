#pragma once
// Colour glyphs of the emoji font (fonts-noto-color-emoji) as pictures, drawn
// through SDL_ttf; the font's one bitmap strike is 136 x 128.

#include <string>

#include "rt/render/PixelBuffer.h"

namespace democontent {

class EmojiArt {
public:
    static constexpr const char* FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

    EmojiArt();
    ~EmojiArt();
    EmojiArt(const EmojiArt&) = delete;
    EmojiArt& operator=(const EmojiArt&) = delete;

    // Whether the font opened and draws in colour (not a grey outline).
    bool colour() const { return colour_; }
    // The glyph of a UTF-8 text; empty when the font is not there.
    rt::PixelBuffer glyph(const std::string& utf8) const;

private:
    void* font_ = nullptr;
    bool colour_ = false;
};

}  // namespace democontent
