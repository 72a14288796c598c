#pragma once
// A picture being drawn for the demo content: filled shapes, text in the
// content's fonts and other pictures, on a transparent surface.

#include <string>

#include "rt/render/PixelBuffer.h"
#include "rt/vector/BitmapData.h"

namespace democontent {

class Drawing {
public:
    // The faces text is drawn with (registered with rt::Fonts by registerFonts).
    static constexpr const char* SANS = "Noto Sans";
    static constexpr const char* SANS_BOLD = "Noto Sans Bold";
    static constexpr const char* JAPANESE = "VL Gothic";
    // False when a face file is missing; text then falls back to the default face.
    static bool registerFonts(std::string& error);

    Drawing(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    void rect(double x, double y, double w, double h, uint32_t rgb, double alpha = 1);
    void roundRect(double x, double y, double w, double h, double radius, uint32_t rgb, double alpha = 1);
    // A rounded frame `thickness` wide, clear inside.
    void ring(double x, double y, double w, double h, double radius, double thickness, uint32_t rgb, double alpha = 1);
    void circle(double x, double y, double r, uint32_t rgb, double alpha = 1);
    void ellipse(double x, double y, double w, double h, uint32_t rgb, double alpha = 1);
    void star(double cx, double cy, int points, double outer, double inner, uint32_t rgb, double alpha = 1);
    // A closed polygon of n points (x0, y0, x1, y1, ...).
    void polygon(const double* xy, int n, uint32_t rgb, double alpha = 1);
    // Top to bottom from one colour to another in bands.
    void verticalGradient(double x, double y, double w, double h, uint32_t top, uint32_t bottom, double radius = 0);
    // Text in a box, centred by default; outline draws a dark rim first.
    void text(const std::string& s, double x, double y, double w, double h, double size, uint32_t rgb, bool bold = true,
              const char* align = "center", uint32_t outline = 0, const char* font = nullptr);
    // Text (wrapped, when asked) made smaller, down to a third of size, until it fits the box.
    void fittedText(const std::string& s, double x, double y, double w, double h, double size, uint32_t rgb,
                    bool bold = true, uint32_t outline = 0, const char* font = nullptr, bool wrap = true);
    // Another picture, scaled into the box.
    void image(const rt::PixelBuffer& p, double x, double y, double w, double h, double alpha = 1);

    rt::PixelBuffer pixels() const { return data_.toPixels(); }

private:
    int width_, height_;
    rt::vector::BitmapData data_;
};

// Mixes two RGB colours (t = 0 gives a).
uint32_t mix(uint32_t a, uint32_t b, double t);

}  // namespace democontent
