/*
 * Draws filled shapes, gradients, text and pictures onto one transparent canvas, data_, whose
 * pixels are later read out as a finished picture. The shape calls build a temporary vector shape
 * in canvas coordinates and hand it to drawShape, while text and pictures are drawn onto data_
 * directly. Drawing is cumulative, so the order of calls is the stacking order and a background
 * has to come first. registerFonts has to run before any text is drawn, because the text fields
 * ask for their faces by the names it registers.
 */
#include "democontent/Drawing.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "rt/io/Storage.h"
#include "rt/text/Fonts.h"
#include "rt/vector/Bitmap.h"
#include "rt/vector/Shape.h"
#include "rt/vector/TextField.h"

namespace democontent {

namespace {
// Must end in a slash, since the file names are appended to it directly.
constexpr const char* NOTO_DIR = "/usr/share/fonts/truetype/noto/";
constexpr const char* VL_GOTHIC = "/usr/share/fonts/truetype/vlgothic/VL-Gothic-Regular.ttf";
}  // namespace

bool Drawing::registerFonts(std::string& error) {
    const std::pair<const char*, std::string> faces[] = {
        {SANS, std::string(NOTO_DIR) + "NotoSans-Regular.ttf"},
        {SANS_BOLD, std::string(NOTO_DIR) + "NotoSans-Bold.ttf"},
        {JAPANESE, VL_GOTHIC},
    };
    // Stops at the first face that fails; the ones before it stay registered and error names the
    // path.
    for (const auto& [name, path] : faces) {
        if (!rt::Fonts::registerTtfFile(name, path)) {
            error = "missing font " + path;
            return false;
        }
    }
    return true;
}

// Blends each channel separately and rounds, so black and white at t = 0.5 give 127.5, hence 128
// and 0x808080. The clamp keeps a t outside 0..1 from spilling into the neighbouring channel. The
// top byte of the result is zero, so a caller that needs opaque pixels adds the alpha itself.
uint32_t mix(uint32_t a, uint32_t b, double t) {
    auto ch = [&](int shift) {
        double x = ((a >> shift) & 255) * (1 - t) + ((b >> shift) & 255) * t;
        return static_cast<uint32_t>(std::clamp(std::lround(x), 0L, 255L)) << shift;
    };
    return ch(16) | ch(8) | ch(0);
}

Drawing::Drawing(int width, int height) : width_(width), height_(height), data_(width, height, true, 0) {}

namespace {
void drawShape(rt::vector::BitmapData& d, rt::vector::Shape& s) { d.draw(s, rt::Matrix(), {}, std::nullopt, true); }
}  // namespace

void Drawing::rect(double x, double y, double w, double h, uint32_t rgb, double alpha) {
    rt::vector::Shape s;
    s.graphics().beginFill(rgb, alpha);
    s.graphics().drawRect(x, y, w, h);
    s.graphics().endFill();
    drawShape(data_, s);
}

void Drawing::roundRect(double x, double y, double w, double h, double radius, uint32_t rgb, double alpha) {
    rt::vector::Shape s;
    s.graphics().beginFill(rgb, alpha);
    // The corner arguments are full width and height, hence twice the radius.
    s.graphics().drawRoundRect(x, y, w, h, radius * 2, radius * 2);
    s.graphics().endFill();
    drawShape(data_, s);
}

void Drawing::ring(double x, double y, double w, double h, double radius, double thickness, uint32_t rgb,
                   double alpha) {
    rt::vector::Shape s;
    auto& g = s.graphics();
    g.beginFill(rgb, alpha);
    g.drawRoundRect(x, y, w, h, radius * 2, radius * 2);
    // The inner corner shrinks by the thickness to keep the band even round the bend: radius 12
    // with thickness 4 leaves 8 inside. A thickness at or above the radius gives square inner
    // corners.
    const double r = std::max(0.0, radius - thickness);
    g.drawRoundRect(x + thickness, y + thickness, w - 2 * thickness, h - 2 * thickness, r * 2, r * 2);
    g.endFill();
    drawShape(data_, s);
}

void Drawing::circle(double x, double y, double r, uint32_t rgb, double alpha) {
    rt::vector::Shape s;
    s.graphics().beginFill(rgb, alpha);
    s.graphics().drawCircle(x, y, r);
    s.graphics().endFill();
    drawShape(data_, s);
}

void Drawing::ellipse(double x, double y, double w, double h, uint32_t rgb, double alpha) {
    rt::vector::Shape s;
    s.graphics().beginFill(rgb, alpha);
    s.graphics().drawEllipse(x, y, w, h);
    s.graphics().endFill();
    drawShape(data_, s);
}

void Drawing::star(double cx, double cy, int points, double outer, double inner, uint32_t rgb, double alpha) {
    std::vector<double> xy;
    for (int i = 0; i < points * 2; ++i) {
        // Starts straight up, as y grows downwards, and alternates outer and inner points. Five
        // points make ten corners, 36 degrees apart.
        double a = -std::numbers::pi / 2 + i * std::numbers::pi / points;
        double r = i % 2 ? inner : outer;
        xy.push_back(cx + r * std::cos(a));
        xy.push_back(cy + r * std::sin(a));
    }
    polygon(xy.data(), points * 2, rgb, alpha);
}

void Drawing::polygon(const double* xy, int n, uint32_t rgb, double alpha) {
    // Also keeps xy[0] from being read when there are no points.
    if (n < 3) return;
    rt::vector::Shape s;
    auto& g = s.graphics();
    g.beginFill(rgb, alpha);
    g.moveTo(xy[0], xy[1]);
    for (int i = 1; i < n; ++i) g.lineTo(xy[2 * i], xy[2 * i + 1]);
    g.lineTo(xy[0], xy[1]);
    g.endFill();
    drawShape(data_, s);
}

void Drawing::verticalGradient(double x, double y, double w, double h, uint32_t top, uint32_t bottom, double radius) {
    // A one-pixel-wide strip of the colours, stretched over the shape as its fill.
    const int steps = std::clamp(static_cast<int>(h), 2, 256);
    auto strip = std::make_shared<rt::vector::BitmapData>(1, steps, true, 0);
    // steps is at least 2, so the division by steps - 1 is never by zero, and the first and last
    // rows are exactly top and bottom. The alpha is added because mix returns none.
    for (int i = 0; i < steps; ++i)
        strip->setPixel32(0, i, 0xff000000u | mix(top, bottom, static_cast<double>(i) / (steps - 1)));
    rt::vector::Shape s;
    auto& g = s.graphics();
    // Scales the strip to the box: for h = 512 there are 256 rows, each two pixels tall.
    g.beginBitmapFill(strip, rt::Matrix(w, 0, 0, h / steps, x, y), true, false);
    if (radius > 0)
        g.drawRoundRect(x, y, w, h, radius * 2, radius * 2);
    else
        g.drawRect(x, y, w, h);
    g.endFill();
    drawShape(data_, s);
}

void Drawing::text(const std::string& s, double x, double y, double w, double h, double size, uint32_t rgb, bool bold,
                   const char* align, uint32_t outline, const char* font) {
    auto draw = [&](uint32_t color, double dx, double dy) {
        rt::vector::TextField t(w, h);
        rt::vector::TextFormat f;
        // An explicit font wins over bold.
        f.font = font ? font : (bold ? SANS_BOLD : SANS);
        f.size = size;
        f.color = color;
        f.align = align;
        t.setEmbedFonts(true);
        t.setDefaultTextFormat(f);
        t.setText(s);
        // Centres the text vertically; text taller than the box starts at its top edge instead of
        // above it.
        double ty = y + std::max(0.0, (h - t.textHeight()) / 2);
        data_.draw(t, rt::Matrix::translation(x + dx, ty + dy), {}, std::nullopt, true);
    };
    // Zero means no outline, so a black rim needs a near-black value such as 0x000001.
    if (outline) {
        // Eight copies, 45 degrees apart, form the rim, one pixel low so it is heavier underneath.
        // The radius is 3 at size 48 and never less than 1.5. The text itself must be drawn last
        // to cover their middle.
        const double r = std::max(1.5, size / 16);
        for (int i = 0; i < 8; ++i)
            draw(outline, r * std::cos(i * std::numbers::pi / 4), r * std::sin(i * std::numbers::pi / 4) + 1);
    }
    draw(rgb, 0, 0);
}

void Drawing::fittedText(const std::string& s, double x, double y, double w, double h, double size, uint32_t rgb,
                         bool bold, uint32_t outline, const char* font, bool wrap) {
    auto field = [&](double at) {
        auto t = std::make_unique<rt::vector::TextField>(w, h);
        rt::vector::TextFormat f;
        f.font = font ? font : (bold ? SANS_BOLD : SANS);
        f.size = at;
        f.align = "center";
        t->setEmbedFonts(true);
        t->setMultiline(wrap);
        t->setWordWrap(wrap);
        t->setDefaultTextFormat(f);
        t->setText(s);
        return t;
    };
    double at = size;
    // Room for the rim on both sides, taken from the requested size and not reduced as the text
    // shrinks: 6 pixels at size 48.
    const double margin = outline ? std::max(1.5, size / 16) * 2 : 0;
    // Size 30 is measured at 30, 29 and so on down to 11; if none fits, 10 is used unmeasured, so
    // very long text can still overrun the box.
    while (at > size / 3) {
        auto t = field(at);
        if (t->textHeight() + margin <= h && t->textWidth() + margin <= w) break;
        at -= 1;
    }
    auto draw = [&](uint32_t color, double dx, double dy) {
        auto t = field(at);
        // field() leaves the colour out because measuring does not need it; it is added here and
        // the text set again under the new format.
        rt::vector::TextFormat f = t->defaultTextFormat();
        f.color = color;
        t->setDefaultTextFormat(f);
        t->setText(s);
        double ty = y + std::max(0.0, (h - t->textHeight()) / 2);
        data_.draw(*t, rt::Matrix::translation(x + dx, ty + dy), {}, std::nullopt, true);
    };
    if (outline) {
        // Uses the size finally chosen, so shrunken text gets a thinner rim, down to 1.5.
        const double r = std::max(1.5, at / 16);
        for (int i = 0; i < 8; ++i)
            draw(outline, r * std::cos(i * std::numbers::pi / 4), r * std::sin(i * std::numbers::pi / 4) + 1);
    }
    draw(rgb, 0, 0);
}

void Drawing::image(const rt::PixelBuffer& p, double x, double y, double w, double h, double alpha) {
    // An empty picture would make the scale below divide by zero.
    if (p.empty()) return;
    auto bd = rt::vector::BitmapData::fromPixels(p);
    // Width and height scale independently, so the picture is stretched unless the box has its
    // proportions.
    rt::Matrix m(w / p.width(), 0, 0, h / p.height(), x, y);
    rt::vector::ColorTransform ct;
    ct.alphaMultiplier = alpha;
    data_.draw(*bd, m, ct, std::nullopt, true);
}

}  // namespace democontent
