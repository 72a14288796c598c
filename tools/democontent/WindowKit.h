#pragma once
// The windows' shared art, the only place it is drawn: a named sprite of
// children, a symbol of children, the gold-framed window (with a row of stars
// for the offers), the popups' violet panel and the other panels and frames,
// button faces (wide, round), the close buttons, coins and labels.

#include <algorithm>
#include <string>
#include <vector>

#include "democontent/Drawing.h"
#include "democontent/LibraryMaker.h"
#include "democontent/Palette.h"
#include "rt/core/Value.h"

namespace democontent::windowkit {

inline rt::Value group(const std::string& name, double x, double y, std::vector<rt::Value> children,
                       bool button = false) {
    rt::Value v = rt::Value::object({{"type", "sprite"}, {"name", name}, {"x", x}, {"y", y}});
    if (button) v.set("buttonMode", true);
    rt::Value list = rt::Value::array();
    for (auto& c : children) list.push(std::move(c));
    v.set("children", list);
    return v;
}

inline rt::Value children(std::vector<rt::Value> list) {
    rt::Value out = rt::Value::array();
    for (auto& v : list) out.push(std::move(v));
    return rt::Value::object({{"children", out}});
}

inline rt::PixelBuffer windowFrame(int w, int h, uint32_t top, uint32_t bottom, bool starRow = false) {
    Drawing d(w, h);
    d.roundRect(0, 0, w, h, 28, palette::GOLD_DARK);
    d.roundRect(4, 4, w - 8, h - 8, 25, palette::GOLD);
    d.verticalGradient(10, 10, w - 20, h - 20, top, bottom, 20);
    if (starRow)
        for (int i = 0; i < 7; ++i) d.star(40 + i * (w - 80) / 6.0, 26, 5, 8, 3.5, palette::GOLD, 0.6);
    return d.pixels();
}

// The popups' panel: the gold frame over violet to night.
inline rt::PixelBuffer panel(int w, int h) { return windowFrame(w, h, palette::VIOLET, palette::NIGHT); }

// The lobby's and the popups' wide panel: gold rim, violet to purple face, a
// soft top highlight.
inline rt::PixelBuffer glossPanel(int w, int h, double radius = 18) {
    Drawing d(w, h);
    d.roundRect(0, 0, w, h, radius, palette::GOLD_DARK);
    d.roundRect(2, 2, w - 4, h - 4, radius - 2, palette::GOLD);
    d.verticalGradient(6, 6, w - 12, h - 12, palette::VIOLET, palette::PURPLE, radius - 5);
    d.roundRect(12, 10, w - 24, std::min(24.0, h / 6.0), radius / 2, 0xffffff, 0.08);
    return d.pixels();
}

// The machine panels' frame: a thin gold rim over the face's gradient.
inline rt::PixelBuffer slimFrame(int w, int h, uint32_t top, uint32_t bottom) {
    Drawing d(w, h);
    d.roundRect(0, 0, w, h, 18, palette::GOLD_DARK);
    d.roundRect(3, 3, w - 6, h - 6, 16, palette::GOLD);
    d.verticalGradient(6, 6, w - 12, h - 12, top, bottom, 13);
    return d.pixels();
}

// The album's pages: a gold edge, no dark rim.
inline rt::PixelBuffer goldEdgedPanel(int w, int h, uint32_t top, uint32_t bottom) {
    Drawing d(w, h);
    d.roundRect(0, 0, w, h, 18, palette::GOLD);
    d.verticalGradient(4, 4, w - 8, h - 8, top, bottom, 14);
    return d.pixels();
}

inline rt::PixelBuffer face(int w, int h, uint32_t colour) {
    Drawing d(w, h);
    d.roundRect(0, 0, w, h, h / 3.0, palette::GOLD_DARK);
    d.roundRect(3, 3, w - 6, h - 6, h / 3.0 - 2, palette::GOLD);
    d.verticalGradient(6, 6, w - 12, h - 12, mix(colour, 0xffffff, 0.25), colour, h / 3.0 - 4);
    return d.pixels();
}

inline rt::PixelBuffer wideButton(int w, int h, uint32_t colour) {
    Drawing d(w, h);
    d.roundRect(0, 0, w, h, h / 3.0, palette::GOLD_DARK);
    d.roundRect(3, 3, w - 6, h - 6, h / 3.0 - 2, palette::GOLD);
    d.verticalGradient(6, 6, w - 12, h - 12, 0xffffff & (colour | 0x202020), colour, h / 3.0 - 4);
    return d.pixels();
}

inline rt::PixelBuffer roundButton(int size, uint32_t colour) {
    Drawing d(size, size);
    const double c = size / 2.0;
    d.circle(c, c, c - 1, palette::GOLD_DARK);
    d.circle(c, c, c - 4, palette::GOLD);
    d.circle(c, c, c - 8, colour);
    d.ellipse(c * 0.5, c * 0.3, c, c * 0.5, 0xffffff, 0.2);
    return d.pixels();
}

// A price or title ribbon: a pill with a light line along its top.
inline rt::PixelBuffer ribbon(int w, int h, uint32_t colour) {
    Drawing d(w, h);
    d.roundRect(0, 0, w, h, h / 2.0, colour);
    d.rect(6, 3, w - 12, 3, 0xffffff, 0.3);
    return d.pixels();
}

// The round red close button with a cream cross (the cashier, shop and purchase dialogs).
inline rt::PixelBuffer closeButton(int size) {
    Drawing d(size, size);
    const double c = size / 2.0;
    d.circle(c, c, c - 1, palette::GOLD_DARK);
    d.circle(c, c, c - 4, palette::RED);
    const double k = size * 0.22, t = size * 0.07;
    const double a[] = {c - k - t, c - k + t, c - k + t, c - k - t, c + k + t, c + k - t, c + k - t, c + k + t};
    d.polygon(a, 4, palette::CREAM);
    const double b[] = {c + k + t, c - k + t, c + k - t, c - k - t, c - k - t, c + k - t, c - k + t, c + k + t};
    d.polygon(b, 4, palette::CREAM);
    return d.pixels();
}

// The popups' close: the red round button (64 pixels) with a thin cream cross.
inline rt::PixelBuffer popupCloseButton() {
    Drawing d(64, 64);
    d.image(roundButton(64, palette::RED), 0, 0, 64, 64);
    const double a[] = {20, 24, 24, 20, 44, 40, 40, 44};
    const double b[] = {40, 20, 44, 24, 24, 44, 20, 40};
    d.polygon(a, 4, palette::CREAM);
    d.polygon(b, 4, palette::CREAM);
    return d.pixels();
}

// The offers' close: a red disc crossed by cream dots.
inline rt::PixelBuffer closeFace(int size) {
    Drawing d(size, size);
    d.circle(size / 2.0, size / 2.0, size / 2.0, palette::GOLD_DARK);
    d.circle(size / 2.0, size / 2.0, size / 2.0 - 3, palette::RED);
    const double c = size / 2.0, r = size * 0.22, t = size * 0.07;
    for (int i = -2; i <= 2; ++i) {
        d.circle(c + i * r / 2, c + i * r / 2, t, palette::CREAM);
        d.circle(c + i * r / 2, c - i * r / 2, t, palette::CREAM);
    }
    return d.pixels();
}

// A gold coin: rim, face, a darker middle and a glint.
inline rt::PixelBuffer coin(int size, uint32_t face = palette::GOLD) {
    Drawing d(size, size);
    const double c = size / 2.0;
    d.circle(c, c, c - 1, palette::GOLD_DARK);
    d.circle(c, c, c * 0.84, face);
    d.circle(c, c, c * 0.6, mix(face, palette::GOLD_DARK, 0.35));
    d.ellipse(c * 0.45, c * 0.3, c * 0.8, c * 0.45, 0xffffff, 0.3);
    return d.pixels();
}

// The status bar's coin: rim, two faces, a darker star and a glint.
inline rt::PixelBuffer starCoinGlint(int size) {
    Drawing d(size, size);
    double c = size / 2.0;
    d.circle(c, c, c - 0.5, palette::GOLD_DARK);
    d.circle(c, c, c * 0.88, 0xe0a21a);
    d.circle(c, c, c * 0.7, palette::GOLD);
    d.star(c, c + 1, 5, c * 0.42, c * 0.18, 0xb87400);
    d.ellipse(c * 0.45, c * 0.3, c * 0.6, c * 0.32, 0xffffff, 0.4);
    return d.pixels();
}

// One turn of a coin: its width shrinks and grows back.
inline rt::PixelBuffer turningCoin(double squeeze) {
    Drawing d(40, 40);
    const double w = 36 * squeeze;
    d.ellipse(20 - w / 2, 2, w, 36, palette::GOLD_DARK);
    d.ellipse(20 - w / 2 + 2, 4, w - 4 > 1 ? w - 4 : 1, 32, palette::GOLD);
    if (squeeze > 0.5) d.circle(20, 20, 7 * squeeze, 0xffe9a0);
    return d.pixels();
}

// A flat coin with a five-pointed star in the rim's colour: the face's radius
// and the star's outer and inner radii are shares of the coin's half, the face
// `inset` pixels further in.
inline rt::PixelBuffer starCoin(int size, uint32_t face, uint32_t rim, double faceShare, double inset, double star,
                                double starInner) {
    Drawing d(size, size);
    const double c = size / 2.0;
    d.circle(c, c, c - 1, rim);
    d.circle(c, c, c * faceShare - inset, face);
    d.star(c, c, 5, c * star, c * starInner, rim);
    return d.pixels();
}

// A gold coin with a "C" and its rim.
inline rt::PixelBuffer creditCoin(int size) {
    Drawing d(size, size);
    const double c = size / 2.0;
    d.circle(c, c, c - 1, palette::GOLD_DARK);
    d.circle(c, c, c - 5, palette::GOLD);
    d.circle(c, c, c - 14, mix(palette::GOLD, 0xffffff, 0.3));
    d.text("C", 0, size * 0.2, size, size * 0.6, size * 0.5, palette::GOLD_DARK);
    return d.pixels();
}

// The purchase dialogs' coin: gold, the star wide.
inline rt::PixelBuffer purchaseCoin(int size) {
    return starCoin(size, palette::GOLD, palette::GOLD_DARK, 0.84, 0, 0.5, 0.22);
}

// The rewards' coin (credits gold, coins blue): a broad face, a larger star.
inline rt::PixelBuffer rewardCoin(int size, uint32_t face, uint32_t rim) {
    return starCoin(size, face, rim, 1, 4, 0.6, 0.26);
}

// A window's text field, centred unless told.
inline rt::Value label(const std::string& name, const std::string& text, double x, double y, double w, double h,
                       const std::string& font, double size, uint32_t colour, const std::string& align = "center") {
    return LibraryMaker::text(name, text, x, y, w, h, font, size, colour, align);
}

// A cream label over its dark gold "Color" twin, two points lower right.
inline void twinLabel(std::vector<rt::Value>& into, const std::string& name, const std::string& text, double x,
                      double y, double w, double h, const std::string& font, double size) {
    into.push_back(label(name + "Color", text, x + 2, y + 2, w, h, font, size, palette::GOLD_DARK));
    into.push_back(label(name, text, x, y, w, h, font, size, palette::CREAM));
}

}  // namespace democontent::windowkit
