#pragma once
// Premultiplied float RGBA pixels that the vector display list is composed
// into, with a clip rectangle honoured by every drawing operation. A canvas
// may instead hold 8-bit straight-alpha pixels (`wrap`: decoded pictures,
// a quarter of the memory), read premultiplied with the very values
// `fromPixels` would have stored; writing into one turns it into floats first.

#include <cstdint>
#include <memory>
#include <vector>

#include "rt/geom/Matrix.h"
#include "rt/render/PixelBuffer.h"
#include "rt/vector/ColorTransform.h"

namespace rt::vector {

struct IntRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // half open
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    IntRect intersect(const IntRect& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
    // The pixels a rectangle of target coordinates touches.
    static IntRect around(const Rect& r);
};

class Canvas {
public:
    Canvas() = default;
    Canvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }
    bool holdsBytes() const { return bytes_ != nullptr; }
    // Float pixels from 8-bit ones (no change to what is read); nothing if already floats.
    void makeWritable();
    float* at(int x, int y) {
        if (bytes_) makeWritable();
        return &px_[(static_cast<size_t>(y) * width_ + x) * 4];
    }
    // Float pixels only (see read for either kind).
    const float* at(int x, int y) const { return &px_[(static_cast<size_t>(y) * width_ + x) * 4]; }
    // One pixel, premultiplied, whichever kind is held.
    void read(int x, int y, float out[4]) const;

    const IntRect& clip() const { return clip_; }
    void setClip(const IntRect& c) { clip_ = c.intersect(IntRect{0, 0, width_, height_}); }
    void resetClip() { clip_ = IntRect{0, 0, width_, height_}; }

    void clear(uint32_t argb = 0);
    // Clears one rectangle to transparent (clamped).
    void clearRect(const IntRect& r);

    // A canvas of a size without pixels: drawing into it only notes the
    // rectangles that would be written (what a change of the list touches).
    static Canvas measuring(int width, int height);
    bool isMeasuring() const { return measuring_; }
    // Drawing operations report the pixels they write here (clipped).
    void touch(const IntRect& r);
    // What was written since the last call, and starts again.
    IntRect takeTouched();
    // Source-over of one premultiplied colour scaled by coverage.
    void blend(int x, int y, const float* premul, float coverage) {
        float* d = at(x, y);
        float k = 1 - premul[3] * coverage;
        d[0] = premul[0] * coverage + d[0] * k;
        d[1] = premul[1] * coverage + d[1] * k;
        d[2] = premul[2] * coverage + d[2] * k;
        d[3] = premul[3] * coverage + d[3] * k;
    }
    // Source-over of straight-alpha RGBA bytes (rows `pitch` bytes apart) with
    // their top left at (x, y), alpha scaled by `alpha`; what falls off the
    // canvas is cut, and, as with blend, the clip is not applied.
    void blendRgba(const uint8_t* pixels, int pitch, int w, int h, int x, int y, float alpha);

    // Draws an image through m (image pixels to canvas pixels), colour transformed,
    // source over, nearest or bilinear; `mask` (same size as this) scales coverage.
    void drawImage(const Canvas& image, const Matrix& m, const ColorTransform& ct, bool smooth,
                   const Canvas* mask = nullptr);
    // The image's pixels with premultiplied colour.
    void sample(double x, double y, bool smooth, bool repeat, float out[4]) const;

    static Canvas fromPixels(const PixelBuffer& pixels);
    // The 8-bit pixels kept as they are (shared, never written).
    static Canvas wrap(std::shared_ptr<const PixelBuffer> pixels);
    PixelBuffer toPixels() const;
    // The same into `out`, reusing its memory when the size matches.
    void toPixels(PixelBuffer& out) const;
    // Only the rectangle of it into `out`, which is this canvas's size (float pixels only).
    void toPixels(PixelBuffer& out, const IntRect& r) const;
    // A part of this canvas (clamped), as a new canvas.
    Canvas crop(const IntRect& r) const;

private:
    int width_ = 0, height_ = 0;
    std::vector<float> px_;
    std::shared_ptr<const PixelBuffer> bytes_;  // instead of px_ when set
    IntRect clip_;
    bool measuring_ = false;
    IntRect touched_;
};

}  // namespace rt::vector
