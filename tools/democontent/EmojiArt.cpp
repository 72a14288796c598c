/*
 * Opens a colour font through SDL_ttf and turns rendered text into pixel buffers. The constructor
 * draws one test glyph through the same path that callers use and counts its coloured pixels. If
 * the font does not open, glyphs stay empty and the colour flag false.
 */
#include "democontent/EmojiArt.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>

namespace democontent {

namespace {
// Takes ownership of s and frees it on both paths; null gives an empty buffer.
rt::PixelBuffer fromSurface(SDL_Surface* s) {
    rt::PixelBuffer out;
    if (!s) return out;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    if (!c) return out;
    out = rt::PixelBuffer(c->w, c->h);
    for (int y = 0; y < c->h; ++y) {
        // Step by pitch in bytes, since rows may be padded past width times four.
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(c->pixels) + y * c->pitch);
        for (int x = 0; x < c->w; ++x) out.setPixel(x, y, row[x]);
    }
    SDL_FreeSurface(c);
    return out;
}
}  // namespace

EmojiArt::EmojiArt() {
    if (!TTF_WasInit() && TTF_Init() != 0) return;
    // The colour strike is 109 points; SDL_ttf picks it for this size.
    TTF_Font* f = TTF_OpenFont(FONT, 109);
    if (!f) return;
    font_ = f;
    // A red cherry tells a colour font from a monochrome one.
    rt::PixelBuffer p = glyph("\xF0\x9F\x8D\x92");
    int coloured = 0;
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x) {
            uint32_t c = p.pixel(x, y);
            int r = (c >> 16) & 255, g = (c >> 8) & 255;
            // Greys have r equal to g and never count; an opaque 200, 30 differs by 170 and does.
            if ((c >> 24) > 128 && std::abs(r - g) > 60) ++coloured;
        }
    colour_ = coloured > 100;
}

EmojiArt::~EmojiArt() {
    if (font_) TTF_CloseFont(static_cast<TTF_Font*>(font_));
}

rt::PixelBuffer EmojiArt::glyph(const std::string& utf8) const {
    if (!font_) return {};
    SDL_Color white{255, 255, 255, 255};
    return fromSurface(TTF_RenderUTF8_Blended(static_cast<TTF_Font*>(font_), utf8.c_str(), white));
}

}  // namespace democontent
