/*
 * Edits a bitmap's pixels in place. Colours come in and go out as straight ARGB while the canvas
 * stores them premultiplied, so single-pixel access and colour transforms convert on the way.
 * Decoded 8-bit pixels are wrapped as they are, and the drawing calls turn them into floats first.
 * An edit ends by taking a new stamp from bumpRevision, by which a user such as Bitmap::drawStamp
 * notices the change.
 */
#include "rt/vector/BitmapData.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "rt/core/Log.h"
#include "rt/vector/DisplayObject.h"
#include "rt/vector/Revision.h"
#include "rt/vector/VectorPainter.h"

namespace rt::vector {

namespace {
bool sizeOk(int w, int h) { return w > 0 && h > 0 && w <= BitmapData::MAX_SIZE && h <= BitmapData::MAX_SIZE; }
}  // namespace

BitmapData::BitmapData(int width, int height, bool transparent, uint32_t fill) : transparent_(transparent) {
    if (!sizeOk(width, height)) {
        Log::error("BitmapData - invalid size " + std::to_string(width) + " x " + std::to_string(height));
        // The canvas stays empty, so the bitmap reads as 0 x 0.
        return;
    }
    canvas_ = Canvas(width, height);
    canvas_.clear(transparent ? fill : (fill | 0xff000000));
}

// The other overload may blank colours in the buffer it is given, so it gets a copy here.
BitmapDataPtr BitmapData::fromPixels(const PixelBuffer& pixels) { return fromPixels(PixelBuffer(pixels)); }

BitmapDataPtr BitmapData::fromPixels(PixelBuffer&& pixels) {
    // A clear pixel reads as nothing whatever colour it holds; holding none
    // lets toPixels hand these very pixels on. Pixels known so are not read
    // (deferred ones are then not made).
    if (!pixels.clearIsBlank()) {
        const uint8_t* s = std::as_const(pixels).data();
        for (size_t i = 0, n = pixels.byteSize(); i < n; i += 4)
            if (s[i + 3] == 0 && (s[i] | s[i + 1] | s[i + 2]) != 0) {
                // The pixels before i have passed the test, so blanking starts here and runs to
                // the end in one go.
                uint8_t* d = pixels.data();
                for (; i < n; i += 4)
                    if (d[i + 3] == 0) d[i] = d[i + 1] = d[i + 2] = 0;
                break;
            }
        // With this mark Canvas::toPixels skips its own scan.
        pixels.markClearIsBlank();
    }
    return fromCanvas(Canvas::wrap(std::make_shared<const PixelBuffer>(std::move(pixels))));
}

BitmapDataPtr BitmapData::fromCanvas(Canvas canvas) {
    auto b = std::make_shared<BitmapData>(1, 1);
    b->canvas_ = std::move(canvas);
    return b;
}

// Outside the bitmap the answer is 0, the same as for a clear pixel.
uint32_t BitmapData::getPixel32(int x, int y) const {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return 0;
    float p[4];
    canvas_.read(x, y, p);
    float a = p[3];
    if (a <= 0) return 0;
    // Dividing by alpha undoes the premultiplying; the clamp holds a colour that exceeds its alpha
    // to 255.
    auto ch = [&](float v) { return static_cast<uint32_t>(std::clamp(std::lround(v / a * 255.0f), 0L, 255L)); };
    return (static_cast<uint32_t>(std::lround(a * 255)) << 24) | (ch(p[0]) << 16) | (ch(p[1]) << 8) | ch(p[2]);
}

// Replaces the pixel without blending: 0x80ff0000 is stored as red 0.502 and alpha 0.502, both 128
// / 255. An opaque bitmap forces alpha to 255 first.
void BitmapData::setPixel32(int x, int y, uint32_t argb) {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return;
    if (!transparent_) argb |= 0xff000000;
    float a = ((argb >> 24) & 0xff) / 255.0f;
    float* p = canvas_.at(x, y);
    p[0] = ((argb >> 16) & 0xff) / 255.0f * a;
    p[1] = ((argb >> 8) & 0xff) / 255.0f * a;
    p[2] = (argb & 0xff) / 255.0f * a;
    p[3] = a;
    stamp_ = bumpRevision();
}

void BitmapData::fillRect(const Rect& r, uint32_t argb) {
    // Partly covered pixels count whole: a rectangle from 0.5 to 1.5 fills columns 0 and 1.
    IntRect area = IntRect::around(r).intersect(IntRect{0, 0, width(), height()});
    for (int y = area.y0; y < area.y1; ++y)
        for (int x = area.x0; x < area.x1; ++x) setPixel32(x, y, argb);
}

void BitmapData::draw(DisplayObject& source, const Matrix& matrix, const ColorTransform& ct,
                      const std::optional<Rect>& clipRect, bool smoothing) {
    if (canvas_.empty()) return;
    canvas_.makeWritable();
    // The clip belongs to this call alone: an older one is dropped first, and this one is dropped
    // again after drawing.
    canvas_.resetClip();
    if (clipRect) canvas_.setClip(IntRect::around(*clipRect));
    VectorPainter painter(canvas_, smoothing);
    painter.drawContent(source, matrix, ct);
    canvas_.resetClip();
    stamp_ = bumpRevision();
}

void BitmapData::draw(const BitmapData& source, const Matrix& matrix, const ColorTransform& ct,
                      const std::optional<Rect>& clipRect, bool smoothing) {
    if (canvas_.empty()) return;
    canvas_.makeWritable();
    canvas_.resetClip();
    if (clipRect) canvas_.setClip(IntRect::around(*clipRect));
    canvas_.drawImage(source.canvas_, matrix, ct, smoothing);
    canvas_.resetClip();
    stamp_ = bumpRevision();
}

void BitmapData::applyFilter(const BitmapData& source, const Rect& rect, const Point& dest,
                             const FragmentFilter& filter) {
    IntRect r = IntRect::around(rect);
    Canvas part = source.canvas_.crop(r);
    if (part.empty()) return;
    // Crop and filter work on copies, so source may be this very bitmap.
    PixelBuffer out = filter.apply(part.toPixels());
    Canvas filtered = Canvas::fromPixels(out);
    canvas_.makeWritable();
    int dx = static_cast<int>(std::floor(dest.x)), dy = static_cast<int>(std::floor(dest.y));
    for (int y = 0; y < filtered.height(); ++y)
        for (int x = 0; x < filtered.width(); ++x) {
            int tx = dx + x, ty = dy + y;
            if (tx < 0 || ty < 0 || tx >= width() || ty >= height()) continue;
            std::copy(filtered.at(x, y), filtered.at(x, y) + 4, canvas_.at(tx, ty));
        }
    stamp_ = bumpRevision();
}

void BitmapData::colorTransform(const Rect& rect, const ColorTransform& ct) {
    IntRect area = IntRect::around(rect).intersect(IntRect{0, 0, width(), height()});
    canvas_.makeWritable();
    for (int y = area.y0; y < area.y1; ++y)
        for (int x = area.x0; x < area.x1; ++x) {
            float* p = canvas_.at(x, y);
            float a = p[3];
            // The transform works on straight colours; a clear pixel has none to recover and
            // enters as black.
            float r = a > 0 ? p[0] / a : 0, g = a > 0 ? p[1] / a : 0, b = a > 0 ? p[2] / a : 0;
            ct.apply(r, g, b, a);
            p[0] = r * a, p[1] = g * a, p[2] = b * a, p[3] = a;
        }
    stamp_ = bumpRevision();
}

void BitmapData::copyPixels(const BitmapData& source, const Rect& rect, const Point& dest) {
    IntRect r = IntRect::around(rect).intersect(IntRect{0, 0, source.width(), source.height()});
    canvas_.makeWritable();
    // Offset from source to target: a rect starting at 10 with dest 3 gives -7, so column 10 lands
    // on column 3.
    int dx = static_cast<int>(std::floor(dest.x)) - r.x0, dy = static_cast<int>(std::floor(dest.y)) - r.y0;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) {
            int tx = x + dx, ty = y + dy;
            if (tx < 0 || ty < 0 || tx >= width() || ty >= height()) continue;
            source.canvas_.read(x, y, canvas_.at(tx, ty));
        }
    stamp_ = bumpRevision();
}

BitmapDataPtr BitmapData::clone() const {
    auto b = fromCanvas(canvas_);
    // fromCanvas makes a transparent bitmap, so the flag is carried over.
    b->transparent_ = transparent_;
    return b;
}

void BitmapData::dispose() {
    // With no pixels left, the draw calls return early and getPixel32 gives 0.
    canvas_ = Canvas();
    disposed_ = true;
    stamp_ = bumpRevision();
}

}  // namespace rt::vector
