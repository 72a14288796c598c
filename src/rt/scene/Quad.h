/*
 * Keeps a size and a colour, and reports the size as a rectangle from the origin that also serves
 * for drawing.
 */
#pragma once
// A rectangle of one colour (backdrops, masks, hit areas).

#include "rt/scene/DisplayObject.h"

namespace rt {

class Quad;
using QuadPtr = std::shared_ptr<Quad>;

class Quad : public DisplayObject {
public:
    Quad(double width = 1, double height = 1, uint32_t color = 0xffffff)
        : width_(width), height_(height), color_(color) {}

    uint32_t color() const { return color_; }
    // Keeps the low 24 bits: 0xff112233 is stored as 0x112233.
    void setColor(uint32_t rgb) { color_ = rgb & 0xffffff; }
    // The unscaled size.
    void setSize(double w, double h) { width_ = w, height_ = h; }
    // Ignores scale, unlike width(), which measures in the parent's coordinates.
    double quadWidth() const { return width_; }
    double quadHeight() const { return height_; }

    void render(Painter& painter, const Matrix& m, double alpha) override;

protected:
    Rect localBounds() const override { return Rect(0, 0, width_, height_); }

private:
    double width_, height_;
    uint32_t color_;
};

}  // namespace rt
