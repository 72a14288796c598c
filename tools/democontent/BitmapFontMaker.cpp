/*
 * Renders a set of characters twice, plain and outlined, merges each pair into one coloured
 * picture and packs the pictures into a texture page. make works in passes: collect the glyphs,
 * place them in rows, size the page, copy the pixels, then write the text description. The page
 * can be allocated only after placement, since its height depends on the last row. The description
 * repeats the positions stored in each Glyph, so both outputs must come from the same pass.
 */
#include "democontent/BitmapFontMaker.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <vector>

#include "democontent/Drawing.h"
#include "democontent/Palette.h"
#include "rt/text/Fonts.h"

namespace democontent {

namespace {

struct Glyph {
    uint32_t id;
    rt::PixelBuffer pixels;
    int advance;
    int x = 0, y = 0;
};

// A glyph surface as a picture: the rim colour under the face, the face
// shaded from light gold at the top to deep gold at the bottom.
rt::PixelBuffer shade(SDL_Surface* face, SDL_Surface* rim, int rimWidth) {
    // The outlined glyph is larger by rimWidth on each side, so the result takes its size and the
    // face is read shifted by rimWidth. alphaAt returns 0 outside a surface, which covers the
    // border the face does not reach.
    rt::PixelBuffer out(rim->w, rim->h);
    auto alphaAt = [](SDL_Surface* s, int x, int y) -> int {
        if (x < 0 || y < 0 || x >= s->w || y >= s->h) return 0;
        return (reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch)[x] >> 24) &
               255;
    };
    for (int y = 0; y < rim->h; ++y) {
        // The factor 1.4 brings the shading to its deepest gold at about 71% of the height; below
        // that min holds it there.
        uint32_t gold = mix(0xfff0a0, palette::GOLD, std::min(1.0, static_cast<double>(y) / rim->h * 1.4));
        for (int x = 0; x < rim->w; ++x) {
            int ra = alphaAt(rim, x, y), fa = alphaAt(face, x - rimWidth, y - rimWidth);
            // Face over rim, both straight alpha.
            double a = fa / 255.0, b = ra / 255.0 * (1 - a);
            double outA = a + b;
            // Skipping fully transparent pixels also keeps the division by outA below from
            // dividing by zero.
            if (outA <= 0) continue;
            // The share of the face in the total alpha picks the colour. Face alpha 128 over rim
            // alpha 255 gives a = 0.502 and outA = 1, so the pixel is opaque and about halfway
            // between rim brown and gold.
            uint32_t c = mix(0x3a1200, gold, a / outA);
            out.setPixel(x, y, (static_cast<uint32_t>(outA * 255 + 0.5) << 24) | c);
        }
    }
    return out;
}

// Takes ownership of s and frees it even when the conversion fails; the caller frees the result,
// which may be null. shade needs this format because it reads alpha from the top byte.
SDL_Surface* argb(SDL_Surface* s) {
    if (!s) return nullptr;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return c;
}

}  // namespace

BitmapFontMaker::Result BitmapFontMaker::make(const std::string& ttfName, const std::string& face, int size,
                                              const std::string& pageFile) {
    Result r;
    TTF_Font* font = rt::Fonts::ttf(ttfName, size);
    if (!font) return r;
    // Integer division: size 60 gives a rim of 3, and sizes below 40 give 1.
    const int rimWidth = std::max(1, size / 20);
    std::vector<uint32_t> ids;
    for (uint32_t c = 32; c < 127; ++c) ids.push_back(c);
    for (uint32_t c = 0xA1; c <= 0xFF; ++c)
        if (c != 0xAD) ids.push_back(c);
    // These two Cyrillic letters lie outside the contiguous range added next.
    ids.push_back(0x401);
    ids.push_back(0x451);
    for (uint32_t c = 0x410; c <= 0x44F; ++c) ids.push_back(c);

    std::vector<Glyph> glyphs;
    SDL_Color white{255, 255, 255, 255};
    for (uint32_t id : ids) {
        if (!TTF_GlyphIsProvided32(font, id)) continue;
        int minx, maxx, miny, maxy, advance;
        if (TTF_GlyphMetrics32(font, id, &minx, &maxx, &miny, &maxy, &advance) != 0) continue;
        // The outline is a setting of the font itself, so it is cleared before the face, set for
        // the rim and cleared again. Left on, it would affect the next glyph's metrics and the
        // line metrics read after the loop.
        TTF_SetFontOutline(font, 0);
        SDL_Surface* faceS = argb(TTF_RenderGlyph32_Blended(font, id, white));
        TTF_SetFontOutline(font, rimWidth);
        SDL_Surface* rimS = argb(TTF_RenderGlyph32_Blended(font, id, white));
        TTF_SetFontOutline(font, 0);
        if (faceS && rimS) glyphs.push_back({id, shade(faceS, rimS, rimWidth), advance});
        if (faceS) SDL_FreeSurface(faceS);
        if (rimS) SDL_FreeSurface(rimS);
    }
    // Shelves on a page 1024 wide.
    const int pageW = 1024, pad = 2;
    int x = pad, y = pad, shelf = 0;
    for (auto& g : glyphs) {
        // A glyph that would cross the right edge starts a new shelf below the tallest glyph of
        // the current one. With two glyphs 500 wide, the second sits at x = 504 and ends at 1004;
        // a third would start at 1006 and wraps.
        if (x + g.pixels.width() + pad > pageW) {
            x = pad;
            y += shelf + pad;
            shelf = 0;
        }
        g.x = x;
        g.y = y;
        x += g.pixels.width() + pad;
        shelf = std::max(shelf, g.pixels.height());
    }
    // The height is the smallest power of two that holds the last shelf: y = 300 with a shelf of
    // 60 needs 362 and gives 512.
    int pageH = 1;
    while (pageH < y + shelf + pad) pageH *= 2;
    r.page = rt::PixelBuffer(pageW, pageH);
    for (const auto& g : glyphs)
        for (int gy = 0; gy < g.pixels.height(); ++gy)
            for (int gx = 0; gx < g.pixels.width(); ++gx) r.page.setPixel(g.x + gx, g.y + gy, g.pixels.pixel(gx, gy));

    // The rim adds one rimWidth above and one below each line, and moves the baseline down by one.
    const int lineHeight = TTF_FontHeight(font) + 2 * rimWidth, base = TTF_FontAscent(font) + rimWidth;
    r.fnt = "info face=\"" + face + "\" size=" + std::to_string(size) + " bold=1 italic=0 charset=\"\" unicode=1\n";
    r.fnt += "common lineHeight=" + std::to_string(lineHeight) + " base=" + std::to_string(base) +
             " scaleW=" + std::to_string(pageW) + " scaleH=" + std::to_string(pageH) + " pages=1 packed=0\n";
    r.fnt += "page id=0 file=\"" + pageFile + "\"\n";
    r.fnt += "chars count=" + std::to_string(glyphs.size()) + "\n";
    for (const auto& g : glyphs)
        r.fnt += "char id=" + std::to_string(g.id) + " x=" + std::to_string(g.x) + " y=" + std::to_string(g.y) +
                 " width=" + std::to_string(g.pixels.width()) + " height=" + std::to_string(g.pixels.height()) +
                 " xoffset=0 yoffset=0 xadvance=" + std::to_string(g.advance + rimWidth) + " page=0 chnl=15\n";
    return r;
}

}  // namespace democontent
