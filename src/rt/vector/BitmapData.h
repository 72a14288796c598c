#pragma once
// Pixels that can be drawn into: another display object (through a matrix and a
// colour transform), filters, colour transforms, copies. A disposed bitmap has
// no pixels and is 0 x 0.

#include <memory>
#include <optional>

#include "rt/filter/FragmentFilter.h"
#include "rt/vector/Canvas.h"

namespace rt::vector {

class DisplayObject;
class BitmapData;
using BitmapDataPtr = std::shared_ptr<BitmapData>;

class BitmapData {
public:
    // Sizes beyond this per side are refused (an empty bitmap and a logged error).
    static constexpr int MAX_SIZE = 8192;

    BitmapData(int width, int height, bool transparent = true, uint32_t fillArgb = 0xffffffff);
    // Decoded pictures stay 8-bit until something draws into them.
    static BitmapDataPtr fromPixels(const PixelBuffer& pixels);
    static BitmapDataPtr fromPixels(PixelBuffer&& pixels);
    static BitmapDataPtr fromCanvas(Canvas canvas);

    int width() const { return canvas_.width(); }
    int height() const { return canvas_.height(); }
    Rect rect() const { return Rect(0, 0, width(), height()); }
    bool transparent() const { return transparent_; }
    bool disposed() const { return disposed_; }
    // The pixels to draw from (they may be 8-bit ones).
    const Canvas& canvas() const { return canvas_; }
    // The pixels to draw into, as floats.
    Canvas& writableCanvas() {
        canvas_.makeWritable();
        return canvas_;
    }
    void setTransparent(bool on) { transparent_ = on; }

    uint32_t getPixel32(int x, int y) const;
    void setPixel32(int x, int y, uint32_t argb);
    void fillRect(const Rect& r, uint32_t argb);
    // Draws the object's content (its own transform left out) through matrix.
    void draw(DisplayObject& source, const Matrix& matrix = Matrix(), const ColorTransform& ct = {},
              const std::optional<Rect>& clipRect = std::nullopt, bool smoothing = false);
    void draw(const BitmapData& source, const Matrix& matrix = Matrix(), const ColorTransform& ct = {},
              const std::optional<Rect>& clipRect = std::nullopt, bool smoothing = false);
    // The filter over `rect` of source, written here at `dest`.
    void applyFilter(const BitmapData& source, const Rect& rect, const Point& dest, const FragmentFilter& filter);
    void colorTransform(const Rect& r, const ColorTransform& ct);
    void copyPixels(const BitmapData& source, const Rect& rect, const Point& dest);
    BitmapDataPtr clone() const;
    void dispose();
    PixelBuffer toPixels() const { return canvas_.toPixels(); }

    // Moves with every change of the pixels.
    uint64_t stamp() const { return stamp_; }

private:
    Canvas canvas_;
    uint64_t stamp_ = 0;
    bool transparent_ = true;
    bool disposed_ = false;
};

}  // namespace rt::vector
