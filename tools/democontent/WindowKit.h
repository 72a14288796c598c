#pragma once
// The promotion windows' shared pieces: a named sprite of children, a symbol
// of children, the gold-framed window, a button face and the round close face.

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

inline rt::PixelBuffer windowFrame(int w, int h, uint32_t top, uint32_t bottom) {
    Drawing d(w, h);
    d.roundRect(0, 0, w, h, 28, palette::GOLD_DARK);
    d.roundRect(4, 4, w - 8, h - 8, 25, palette::GOLD);
    d.verticalGradient(10, 10, w - 20, h - 20, top, bottom, 20);
    return d.pixels();
}

inline rt::PixelBuffer face(int w, int h, uint32_t colour) {
    Drawing d(w, h);
    d.roundRect(0, 0, w, h, h / 3.0, palette::GOLD_DARK);
    d.roundRect(3, 3, w - 6, h - 6, h / 3.0 - 2, palette::GOLD);
    d.verticalGradient(6, 6, w - 12, h - 12, mix(colour, 0xffffff, 0.25), colour, h / 3.0 - 4);
    return d.pixels();
}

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
