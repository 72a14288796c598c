/*
 * Draws a line's runs as one image: each run is rendered through SDL_ttf into a raster kept with
 * the line, and the raster is then placed through the caller's matrix. The raster is rebuilt only
 * when the drawing scale changes, so moves, rotations and colour transforms reuse it.
 * contentBounds() gives the box that sizes it, with the ascent above the baseline and the descent
 * below.
 */
#include "rt/vector/TextLine.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "rt/vector/VectorPainter.h"

namespace rt::vector {

Rect TextLine::contentBounds() const {
    return Rect(0, baselineY_ - ascent_, std::max(textWidth_, 0.0), ascent_ + descent_);
}

void TextLine::renderContent(VectorPainter& painter, const Matrix& m, const ColorTransform& ct) {
    if (runs_.empty()) return;
    Rect box = contentBounds();
    // The square root of the determinant is the geometric mean of both axes' scales: 2 by 8 gives
    // 16, so 4. The lower limit keeps the division by scale further down finite.
    double scale = std::max(0.05, std::sqrt(std::abs(m.determinant())));
    scale = std::round(scale * 100) / 100;
    // The runs may reach past the box by a glyph's overhang.
    const double pad = 4;
    double left = box.x - pad, top = box.y - pad;
    if (cacheScale_ != scale) {
        cacheScale_ = scale;
        int w = static_cast<int>(std::ceil((box.width + 2 * pad) * scale));
        int h = static_cast<int>(std::ceil((box.height + 2 * pad) * scale));
        cache_ = Canvas(std::clamp(w, 1, 4096), std::clamp(h, 1, 4096));
        for (const Run& run : runs_) {
            const ElementFormat& f = run.format;
            int px = std::max(1, static_cast<int>(std::lround(f.fontSize * scale)));
            TTF_Font* font = Fonts::ttf(f.fontDescription.fontName, px);
            if (!font || run.text.empty()) continue;
            TTF_SetFontStyle(font, Fonts::style(font, f.fontDescription.bold, f.fontDescription.italic));
            // Rendered opaque; the format's alpha comes in once, at the blend.
            SDL_Color col{static_cast<Uint8>(f.color >> 16), static_cast<Uint8>(f.color >> 8),
                          static_cast<Uint8>(f.color), 255};
            SDL_Surface* s0 = TTF_RenderUTF8_Blended(font, run.text.c_str(), col);
            if (!s0) continue;
            if (SDL_Surface* s = SDL_ConvertSurfaceFormat(s0, SDL_PIXELFORMAT_RGBA32, 0)) {
                float alpha = static_cast<float>(std::clamp(f.alpha, 0.0, 1.0));
                // The rendered surface starts at the font's ascent above the baseline, so that
                // height is taken off oy to get its top.
                int ox = static_cast<int>(std::lround((run.x - left) * scale));
                int oy =
                    static_cast<int>(std::lround((baselineY_ + f.baselineShift - top) * scale)) - TTF_FontAscent(font);
                SDL_LockSurface(s);
                cache_.blendRgba(static_cast<const uint8_t*>(s->pixels), s->pitch, s->w, s->h, ox, oy, alpha);
                SDL_UnlockSurface(s);
                SDL_FreeSurface(s);
            }
            SDL_FreeSurface(s0);
        }
    }
    painter.target().drawImage(cache_, m * Matrix::translation(left, top) * Matrix::scaling(1 / scale, 1 / scale), ct,
                               true);
}

}  // namespace rt::vector
