/*
 * Lays out a string in a box and draws it with a bitmap or a TrueType font. Setters only store a
 * value and invalidate; the work waits for layout(), which splits the text into lines, shrinks or
 * grows as asked and records the lines, size and bounds that drawing reads. Every drawing or
 * measuring entry point therefore calls layout() first. A bitmap font is drawn glyph by glyph on
 * each render, while TrueType text is painted once into a texture that is reused until the next
 * layout. If a name has both kinds, the bitmap font wins throughout.
 */
#include "rt/text/TextField.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "rt/scene/Painter.h"
#include "rt/text/Fonts.h"

namespace rt {

namespace {
// Next code point of UTF-8 text; bad bytes read as U+FFFD.
uint32_t nextCodePoint(const std::string& s, size_t& i) {
    // Needs i inside the text and leaves it after the bytes used. For C3 A9, extra is 1, the mask
    // 0x1f leaves 3, and (3 << 6) | 0x29 gives U+00E9.
    unsigned char c = static_cast<unsigned char>(s[i++]);
    if (c < 0x80) return c;
    int extra = c >= 0xf0 ? 3 : c >= 0xe0 ? 2 : c >= 0xc0 ? 1 : -1;
    if (extra < 0) return 0xfffd;
    uint32_t cp = c & (0x3f >> extra);
    for (int k = 0; k < extra; ++k) {
        // The byte that breaks the sequence is not consumed, so it is read afresh as the start of
        // the next character.
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xc0) != 0x80) return 0xfffd;
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3f);
    }
    return cp;
}

// Alpha-composites an RGBA32 surface into the buffer at (x, y).
void blit(SDL_Surface* src, PixelBuffer& dst, int x, int y) {
    // After the conversion the bytes lie as R, G, B, A on any platform, which the indexes below
    // count on.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_RGBA32, 0);
    if (!s) return;
    SDL_LockSurface(s);
    for (int row = 0; row < s->h; ++row) {
        // Rows are pitch bytes apart, which may be more than four times the width.
        const uint8_t* p = static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(row) * s->pitch;
        for (int col = 0; col < s->w; ++col, p += 4) {
            if (p[3] == 0) continue;
            uint32_t under = dst.pixel(x + col, y + row);
            // The usual "over" blend with colours not premultiplied, hence the division by the
            // resulting alpha. White at alpha 51 over opaque black has a = 0.2 and oa = 1, so each
            // channel becomes 51. The buffer's pixels carry alpha in the top byte, then red, green
            // and blue.
            double a = p[3] / 255.0, ua = (under >> 24) / 255.0;
            double oa = a + ua * (1 - a);
            auto mix = [&](int c, int shift) {
                double u = ((under >> shift) & 0xff) * ua * (1 - a);
                return static_cast<uint32_t>(std::lround((c * a + u) / (oa > 0 ? oa : 1)));
            };
            uint32_t out = (static_cast<uint32_t>(std::lround(oa * 255)) << 24) | (mix(p[0], 16) << 16) |
                           (mix(p[1], 8) << 8) | mix(p[2], 0);
            dst.setPixel(x + col, y + row, out);
        }
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
}
}  // namespace

TextField::TextField(double width, double height, std::string text, TextFormat format)
    : text_(std::move(text)), format_(std::move(format)), width_(width), height_(height) {}

void TextField::setText(std::string t) {
    // Setting the same text again keeps the finished layout and the painted texture.
    if (t == text_) return;
    text_ = std::move(t);
    invalidate();
}

void TextField::setFormat(const TextFormat& f) {
    if (f == format_) return;
    format_ = f;
    invalidate();
}

void TextField::setAutoScale(bool a) {
    autoScale_ = a;
    invalidate();
}

void TextField::setAutoSize(AutoSize a) {
    autoSize_ = a;
    invalidate();
}

void TextField::setWordWrap(bool w) {
    wordWrap_ = w;
    invalidate();
}

void TextField::setWidth(double w) {
    width_ = std::max(0.0, w);
    invalidate();
}

void TextField::setHeight(double h) {
    height_ = std::max(0.0, h);
    invalidate();
}

double TextField::measure(const std::string& s, double size) const {
    if (auto bf = Fonts::bitmapFont(format_.font)) {
        // Advances are in the font's own size and get scaled, letter spacing is not: a font of
        // size 32 shown at 16 with advance 20 and spacing 1 adds 11 per glyph. renderBitmap moves
        // its pen by the same steps, so a change here must be made there too, or alignment and
        // wrapping no longer match what is drawn.
        double scale = size / bf->size(), w = 0;
        uint32_t prev = 0;
        for (size_t i = 0; i < s.size();) {
            uint32_t cp = nextCodePoint(s, i);
            const auto* g = bf->glyph(cp);
            // A character the font lacks is measured as '?'; if that is missing too, it takes no
            // advance.
            if (!g) g = bf->glyph('?');
            if (format_.kerning && prev) w += bf->kerning(prev, cp) * scale;
            if (g) w += g->xAdvance * scale + format_.letterSpacing;
            prev = cp;
        }
        return w;
    }
    TTF_Font* f = Fonts::ttf(format_.font, static_cast<int>(std::lround(size)));
    if (!f) return 0;
    // The handle is shared by all users of this font and size, so the style has to be set before
    // measuring, as it can change the widths.
    TTF_SetFontStyle(f, Fonts::style(f, format_.bold, format_.italic));
    int w = 0, h = 0;
    TTF_SizeUTF8(f, s.c_str(), &w, &h);
    return w;
}

double TextField::lineHeight(double size) const {
    // Leading is added after scaling: line height 40 at font size 32, shown at 16 with leading 2,
    // gives 22.
    if (auto bf = Fonts::bitmapFont(format_.font)) return bf->lineHeight() * size / bf->size() + format_.leading;
    TTF_Font* f = Fonts::ttf(format_.font, static_cast<int>(std::lround(size)));
    return (f ? TTF_FontLineSkip(f) : size) + format_.leading;
}

std::vector<TextField::Line> TextField::wrap(double size, double maxWidth) const {
    std::vector<Line> out;
    size_t start = 0;
    // The <= lets empty text give one empty line, and "a\n" give "a" followed by an empty line.
    while (start <= text_.size()) {
        size_t nl = text_.find('\n', start);
        std::string para = text_.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (!para.empty() && para.back() == '\r') para.pop_back();
        // A width of 0 means no limit, so lines end only at line breaks.
        if (!wordWrap_ || maxWidth <= 0) {
            out.push_back({para, measure(para, size)});
        } else {
            std::string line;
            size_t i = 0;
            while (i <= para.size()) {
                size_t sp = para.find(' ', i);
                std::string word = para.substr(i, sp == std::string::npos ? std::string::npos : sp - i);
                std::string candidate = line.empty() ? word : line + " " + word;
                // Words are added for as long as the line fits. The check for an empty line keeps
                // a word wider than the box whole on a line of its own, instead of putting out an
                // empty line before it.
                if (!line.empty() && measure(candidate, size) > maxWidth) {
                    out.push_back({line, measure(line, size)});
                    line = word;
                } else {
                    line = candidate;
                }
                if (sp == std::string::npos) break;
                i = sp + 1;
            }
            // The last line is still pending when the words run out.
            out.push_back({line, measure(line, size)});
        }
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return out;
}

void TextField::layout() const {
    if (!dirty_) return;
    dirty_ = false;
    // The texture shows the previous lines, so it goes with them and is painted again on the next
    // render.
    ttfTexture_.reset();
    bool growsWide = autoSize_ == AutoSize::Horizontal || autoSize_ == AutoSize::Both;
    bool growsTall = autoSize_ == AutoSize::Vertical || autoSize_ == AutoSize::Both;
    double size = format_.size;
    double maxWidth = growsWide ? 0 : width_;
    lines_ = wrap(size, maxWidth);
    auto totalHeight = [&](double s, const std::vector<Line>& ls) {
        // No leading follows the last line: three lines of 22 with leading 2 make 64.
        return ls.empty() ? 0 : ls.size() * lineHeight(s) - format_.leading;
    };
    auto widest = [](const std::vector<Line>& ls) {
        double w = 0;
        for (auto& l : ls) w = std::max(w, l.width);
        return w;
    };
    // Shrinking makes sense only for a fixed box, as a growing one takes its size from the text.
    // The text is wrapped anew at each step because smaller letters may need fewer lines. The loop
    // ends once the text fits or the size is 1 or less, where it may still overflow.
    if (autoScale_ && !growsWide && !growsTall) {
        while (size > 1 && (totalHeight(size, lines_) > height_ || widest(lines_) > width_)) {
            size -= 1;
            lines_ = wrap(size, maxWidth);
        }
    }
    size_ = size;
    double textW = widest(lines_), textH = totalHeight(size, lines_);
    // The grown size has to be stored before the alignment below, which measures from it.
    if (growsWide) width_ = std::ceil(textW);
    if (growsTall) height_ = std::ceil(textH);
    // Any value other than "top" and "bottom" centres. With height 100 and text 40 high, bottom
    // gives 60 and centre 30; text taller than the box gets a negative offset.
    double y = format_.verticalAlign == "top"      ? 0
               : format_.verticalAlign == "bottom" ? height_ - textH
                                                   : (height_ - textH) / 2;
    double x = format_.horizontalAlign == "left"    ? 0
               : format_.horizontalAlign == "right" ? width_ - textW
                                                    : (width_ - textW) / 2;
    textBounds_ = Rect(x, y, textW, textH);
}

Rect TextField::textBounds() {
    layout();
    return textBounds_;
}

double TextField::shownSize() {
    layout();
    return size_;
}

// Places a single line, while textBounds_ places the whole block: in a box of 200, a line of 80
// starts at 120 for right and at 60 for centre.
static double alignedX(const std::string& align, double box, double w) {
    return align == "left" ? 0 : align == "right" ? box - w : (box - w) / 2;
}

// Needs a finished layout and a bitmap font under the format's name; render sees to both.
void TextField::renderBitmap(Painter& painter, const Matrix& m, double alpha) {
    auto bf = Fonts::bitmapFont(format_.font);
    double scale = size_ / bf->size(), lh = lineHeight(size_);
    double y = textBounds_.y;
    for (auto& line : lines_) {
        double x = alignedX(format_.horizontalAlign, width_, line.width);
        uint32_t prev = 0;
        for (size_t i = 0; i < line.text.size();) {
            uint32_t cp = nextCodePoint(line.text, i);
            const auto* g = bf->glyph(cp);
            if (!g) g = bf->glyph('?');
            if (format_.kerning && prev) x += bf->kerning(prev, cp) * scale;
            if (g) {
                // A glyph without a picture, such as a space, draws nothing but still moves the
                // pen below.
                if (g->texture) {
                    // The glyph is scaled and moved within the field first, then m takes it to the
                    // target.
                    Matrix gm = m * Matrix(scale, 0, 0, scale, x + g->xOffset * scale, y + g->yOffset * scale);
                    painter.drawTexture(gm, *g->texture, format_.color, alpha, &name());
                }
                x += g->xAdvance * scale + format_.letterSpacing;
            }
            prev = cp;
        }
        y += lh;
    }
}

void TextField::buildTtfTexture() {
    int size = static_cast<int>(std::lround(size_));
    TTF_Font* f = Fonts::ttf(format_.font, size);
    int w = static_cast<int>(std::ceil(width_)), h = static_cast<int>(std::ceil(height_));
    // The texture stays null here, so render draws nothing and tries again next time.
    if (!f || w <= 0 || h <= 0) return;
    PixelBuffer px(w, h);
    // Another field may have left its own style on the shared handle since this one was measured.
    TTF_SetFontStyle(f, Fonts::style(f, format_.bold, format_.italic));
    double lh = lineHeight(size_), y = textBounds_.y;
    auto colour = [](uint32_t rgb) {
        return SDL_Color{static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb), 255};
    };
    for (auto& line : lines_) {
        if (!line.text.empty()) {
            double x = alignedX(format_.horizontalAlign, width_, line.width);
            // The outline is painted first so that the fill covers its middle. Its surface is
            // larger by the outline width on each side, so it starts that much further left and
            // up.
            if (format_.outlineWidth > 0) {
                TTF_SetFontOutline(f, format_.outlineWidth);
                if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, line.text.c_str(), colour(format_.outlineColor))) {
                    blit(s, px, static_cast<int>(std::lround(x)) - format_.outlineWidth,
                         static_cast<int>(std::lround(y)) - format_.outlineWidth);
                    SDL_FreeSurface(s);
                }
                // Without this the fill would come out with an outline too, as would later users
                // of the shared handle.
                TTF_SetFontOutline(f, 0);
            }
            if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, line.text.c_str(), colour(format_.color))) {
                blit(s, px, static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
                SDL_FreeSurface(s);
            }
        }
        y += lh;
    }
    ttfTexture_ = Texture::fromPixels(std::move(px));
}

void TextField::render(Painter& painter, const Matrix& m, double alpha) {
    // Must come before the texture check below, since a new layout discards the old texture.
    layout();
    if (text_.empty()) return;
    if (Fonts::bitmapFont(format_.font)) {
        renderBitmap(painter, m, alpha);
        return;
    }
    if (!ttfTexture_) buildTtfTexture();
    // The text and outline colours are already in the pixels, so white is passed where
    // renderBitmap passes the text colour.
    if (ttfTexture_) painter.drawTexture(m, *ttfTexture_, 0xffffff, alpha, &name());
}

}  // namespace rt
