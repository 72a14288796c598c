/*
 * Holds a picture as premultiplied float pixels, or as shared 8-bit pixels with straight alpha,
 * and composes images onto it. Reads accept both forms; a write needs the floats, so makeWritable
 * converts the bytes once and drops them. A measuring canvas has neither and only gathers the area
 * that drawing would touch, which takeTouched hands over. toPixels turns the result back into
 * bytes, reusing the shared ones where it can.
 */
#include "rt/vector/Canvas.h"

#include <algorithm>
#include <cmath>

namespace rt::vector {

// The bytes have straight alpha, and pitch is the distance between rows in bytes. Parts beyond the
// canvas are skipped; colour is multiplied by its own alpha and the overall alpha before blending.
void Canvas::blendRgba(const uint8_t* pixels, int pitch, int w, int h, int x, int y, float alpha) {
    for (int r = 0; r < h; ++r) {
        const uint8_t* p = pixels + static_cast<size_t>(r) * pitch;
        for (int c = 0; c < w; ++c, p += 4) {
            int tx = x + c, ty = y + r;
            if (p[3] == 0 || tx < 0 || ty < 0 || tx >= width_ || ty >= height_) continue;
            float a = p[3] / 255.0f * alpha;
            float src[4] = {p[0] / 255.0f * a, p[1] / 255.0f * a, p[2] / 255.0f * a, a};
            blend(tx, ty, src, 1);
        }
    }
}

namespace {
// b / 255 for every byte: the factors fromPixels computes, looked up.
struct UnitTable {
    float v[256];
    UnitTable() {
        for (int i = 0; i < 256; ++i) v[i] = static_cast<float>(static_cast<uint8_t>(i)) / 255.0f;
    }
};
const UnitTable kUnit;

// A straight-alpha byte pixel premultiplied exactly as fromPixels does it.
inline void premultiply(const uint8_t* s, float out[4]) {
    float a = kUnit.v[s[3]];
    out[0] = kUnit.v[s[0]] * a;
    out[1] = kUnit.v[s[1]] * a;
    out[2] = kUnit.v[s[2]] * a;
    out[3] = a;
}
}  // namespace

// Rounds outward, so partly covered pixels belong to the result: -0.5 to 2.2 becomes -1 to 3, the
// upper end excluded.
IntRect IntRect::around(const Rect& r) {
    return {static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)),
            static_cast<int>(std::ceil(r.right())), static_cast<int>(std::ceil(r.bottom()))};
}

Canvas::Canvas(int width, int height)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      px_(static_cast<size_t>(width_) * height_ * 4, 0.0f),
      clip_{0, 0, width_, height_} {}

// Has a size and a clip but no pixel storage, so anything that writes pixels must leave it alone.
Canvas Canvas::measuring(int width, int height) {
    Canvas c;
    c.width_ = std::max(0, width);
    c.height_ = std::max(0, height);
    c.clip_ = {0, 0, c.width_, c.height_};
    c.measuring_ = true;
    return c;
}

void Canvas::touch(const IntRect& r) {
    IntRect c = r.intersect(clip_);
    if (c.empty()) return;
    // An empty area is replaced, not joined, or its corner would stretch the box. Areas 0 to 2 and
    // 5 to 6 join as 0 to 6, the space between included.
    if (touched_.empty())
        touched_ = c;
    else
        touched_ = {std::min(touched_.x0, c.x0), std::min(touched_.y0, c.y0), std::max(touched_.x1, c.x1),
                    std::max(touched_.y1, c.y1)};
}

// Resets the area, so the next call reports only what was touched since.
IntRect Canvas::takeTouched() {
    IntRect t = touched_;
    touched_ = IntRect();
    return t;
}

void Canvas::clearRect(const IntRect& r0) {
    // Limited by the canvas alone; the clip plays no part.
    IntRect r = r0.intersect(IntRect{0, 0, width_, height_});
    if (r.empty() || measuring_) return;
    if (bytes_) makeWritable();
    for (int y = r.y0; y < r.y1; ++y) std::fill(at(r.x0, y), at(r.x1 - 1, y) + 4, 0.0f);
}

// Keeps the given pixels without copying them; null or empty pixels give an empty canvas.
Canvas Canvas::wrap(std::shared_ptr<const PixelBuffer> pixels) {
    Canvas c;
    if (!pixels || pixels->empty()) return c;
    c.width_ = pixels->width();
    c.height_ = pixels->height();
    c.bytes_ = std::move(pixels);
    c.clip_ = {0, 0, c.width_, c.height_};
    return c;
}

void Canvas::makeWritable() {
    if (!bytes_) return;
    Canvas f = fromPixels(*bytes_);
    // Only the pixel array is taken over, so size, clip and touched area stay. The bytes are const
    // and remain intact for their other holders.
    px_ = std::move(f.px_);
    bytes_.reset();
}

// Gives premultiplied floats in either form. Coordinates are not tested, so callers must keep them
// inside.
void Canvas::read(int x, int y, float out[4]) const {
    size_t i = (static_cast<size_t>(y) * width_ + x) * 4;
    if (bytes_)
        premultiply(bytes_->data() + i, out);
    else
        std::copy(&px_[i], &px_[i] + 4, out);
}

void Canvas::clear(uint32_t argb) {
    if (bytes_) {
        // The old picture is overwritten anyway, so the bytes are dropped without converting them
        // and the float array gets its size here.
        bytes_.reset();
        px_.assign(static_cast<size_t>(width_) * height_ * 4, 0.0f);
    }
    float a = ((argb >> 24) & 0xff) / 255.0f;
    float c[4] = {((argb >> 16) & 0xff) / 255.0f * a, ((argb >> 8) & 0xff) / 255.0f * a, (argb & 0xff) / 255.0f * a, a};
    if (argb == 0) {
        std::fill(px_.begin(), px_.end(), 0.0f);
        return;
    }
    for (size_t i = 0; i < px_.size(); i += 4) std::copy(c, c + 4, &px_[i]);
}

void Canvas::sample(double x, double y, bool smooth, bool repeat, float out[4]) const {
    out[0] = out[1] = out[2] = out[3] = 0;
    if (empty()) return;
    auto texel = [&](int ix, int iy, float w) {
        if (repeat) {
            // The remainder of a negative number is negative in C++, hence the second step: -1 at
            // width 4 gives -1, then 3.
            ix = ((ix % width_) + width_) % width_;
            iy = ((iy % height_) + height_) % height_;
        } else if (ix < 0 || iy < 0 || ix >= width_ || iy >= height_) {
            return;
        }
        float t[4];
        const float* s = t;
        if (bytes_)
            premultiply(bytes_->data() + (static_cast<size_t>(iy) * width_ + ix) * 4, t);
        else
            s = at(ix, iy);
        for (int k = 0; k < 4; ++k) out[k] += s[k] * w;
    };
    if (!smooth) {
        texel(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)), 1);
        return;
    }
    // Pixel centres lie at halves. x = 2.25 gives fx = 1.75, so column 1 weighs 0.25 and column 2
    // weighs 0.75. Without repeat, neighbours outside add nothing and edges fade.
    double fx = x - 0.5, fy = y - 0.5;
    int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
    float tx = static_cast<float>(fx - ix), ty = static_cast<float>(fy - iy);
    texel(ix, iy, (1 - tx) * (1 - ty));
    texel(ix + 1, iy, tx * (1 - ty));
    texel(ix, iy + 1, (1 - tx) * ty);
    texel(ix + 1, iy + 1, tx * ty);
}

// Walks the target pixels within the clip and looks up the source for each, so scaling up leaves
// no holes. The mask is read at this canvas's coordinates, not the image's, and must cover the
// drawn area.
void Canvas::drawImage(const Canvas& image, const Matrix& m, const ColorTransform& ct, bool smooth,
                       const Canvas* mask) {
    if (image.empty() || empty()) return;
    IntRect area = IntRect::around(m.transformRect(Rect(0, 0, image.width(), image.height()))).intersect(clip_);
    if (area.empty()) return;
    if (measuring_) {
        // A matrix without area draws nothing, so it touches nothing either.
        if (m.determinant() != 0) touch(area);
        return;
    }
    Matrix inv = m.inverted();
    if (m.determinant() == 0) return;
    bool identity = ct.isIdentity(), onlyAlpha = ct.onlyAlpha();
    // Whole-pixel offsets copy without resampling.
    bool aligned = m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1 && m.tx == std::floor(m.tx) && m.ty == std::floor(m.ty);
    float px[4];
    if (aligned && !mask && (identity || onlyAlpha)) {
        // A picture put down whole pixels apart, faded at most: row by row,
        // the same sums as the general loop below without its per-pixel tests.
        const int ox = static_cast<int>(m.tx), oy = static_cast<int>(m.ty);
        // An image 10 wide at offset -3 on a canvas 8 wide fills columns 0 to 6, starting from its
        // own column 3.
        const int x0 = std::max(area.x0, ox), x1 = std::min(area.x1, ox + image.width());
        const int y0 = std::max(area.y0, oy), y1 = std::min(area.y1, oy + image.height());
        if (x0 >= x1 || y0 >= y1) return;
        // This loop writes px_ directly, which holds no pixels while the canvas is on shared
        // bytes.
        if (bytes_) makeWritable();
        const float k = onlyAlpha ? static_cast<float>(std::clamp(ct.alphaMultiplier, 0.0, 1.0)) : 1.0f;
        for (int y = y0; y < y1; ++y) {
            float* d = &px_[(static_cast<size_t>(y) * width_ + x0) * 4];
            const size_t row = static_cast<size_t>(y - oy) * image.width();
            for (int x = x0; x < x1; ++x, d += 4) {
                const size_t i = (row + static_cast<size_t>(x - ox)) * 4;
                if (image.bytes_)
                    premultiply(image.bytes_->data() + i, px);
                else
                    std::copy(&image.px_[i], &image.px_[i] + 4, px);
                if (!identity)
                    for (float& v : px) v *= k;
                if (!(px[3] > 0)) continue;
                // Premultiplied source over target: alpha 0.5 keeps half of what lies below, and
                // on an opaque pixel the alpha becomes 0.5 + 1 * 0.5 = 1.
                const float keep = 1 - px[3] * 1.0f;
                d[0] = px[0] * 1.0f + d[0] * keep;
                d[1] = px[1] * 1.0f + d[1] * keep;
                d[2] = px[2] * 1.0f + d[2] * keep;
                d[3] = px[3] * 1.0f + d[3] * keep;
            }
        }
        return;
    }
    for (int y = area.y0; y < area.y1; ++y) {
        for (int x = area.x0; x < area.x1; ++x) {
            if (aligned) {
                int sx = x - static_cast<int>(m.tx), sy = y - static_cast<int>(m.ty);
                if (sx < 0 || sy < 0 || sx >= image.width() || sy >= image.height()) continue;
                image.read(sx, sy, px);
            } else {
                // The centre of the target pixel is taken back into the image; using its corner
                // would shift a smoothed image by half a pixel.
                Point s = inv.transform(x + 0.5, y + 0.5);
                image.sample(s.x, s.y, smooth, false, px);
            }
            // A clear pixel can be dropped early only without a colour transform, since that may
            // change the alpha.
            if (px[3] <= 0 && identity) continue;
            if (!identity) {
                if (onlyAlpha) {
                    float k = static_cast<float>(std::clamp(ct.alphaMultiplier, 0.0, 1.0));
                    for (float& v : px) v *= k;
                } else {
                    // The transform works on straight colours, so alpha is divided out before and
                    // multiplied in again after.
                    float a = px[3];
                    float r = a > 0 ? px[0] / a : 0, g = a > 0 ? px[1] / a : 0, b = a > 0 ? px[2] / a : 0;
                    ct.apply(r, g, b, a);
                    px[0] = r * a, px[1] = g * a, px[2] = b * a, px[3] = a;
                }
            }
            float cov = mask ? mask->at(x, y)[3] : 1.0f;
            if (cov > 0 && px[3] > 0) blend(x, y, px, cov);
        }
    }
}

Canvas Canvas::fromPixels(const PixelBuffer& p) {
    Canvas c(p.width(), p.height());
    const uint8_t* s = p.data();
    for (size_t i = 0; i < c.px_.size(); i += 4) premultiply(s + i, &c.px_[i]);
    return c;
}

namespace {
// clamp(lround(v * 255), 0, 255) without the library call (the same result for
// every float, overflow included: lround gives LONG_MIN there, clamped to 0).
// For 0 < s < 255 the sum in double is exact where it matters, so truncating
// it rounds halves away from zero as lround does.
inline uint8_t toByte(float v) {
    float s = v * 255.0f;
    // Negated so that a NaN also ends here.
    if (!(s > 0.0f)) return 0;
    if (s >= 255.0f) return s < 9223372036854775808.0f ? 255 : 0;
    return static_cast<uint8_t>(static_cast<int>(static_cast<double>(s) + 0.5));
}

// One premultiplied float pixel as straight-alpha bytes. An opaque one skips
// the divisions: v / 1 is v exactly, so the bytes are the same.
inline void storeStraight(const float* s, uint8_t* d) {
    const float a = s[3];
    // Without alpha there is no colour to recover, and the division below would be by zero.
    if (a <= 0) {
        d[0] = d[1] = d[2] = d[3] = 0;
    } else if (a == 1.0f) {
        d[0] = toByte(s[0]);
        d[1] = toByte(s[1]);
        d[2] = toByte(s[2]);
        d[3] = 255;
    } else {
        d[0] = toByte(s[0] / a);
        d[1] = toByte(s[1] / a);
        d[2] = toByte(s[2] / a);
        d[3] = toByte(a);
    }
}
}  // namespace

PixelBuffer Canvas::toPixels() const {
    PixelBuffer p;
    toPixels(p);
    return p;
}

void Canvas::toPixels(PixelBuffer& p) const {
    if (bytes_) {
        // Premultiplying a byte pixel and taking it back gives the same bytes
        // (every pair of colour and alpha above 0); no alpha, no colour. So
        // the pixels themselves do (shared) unless a clear one holds a colour.
        if (bytes_->clearIsBlank()) {
            p = *bytes_;
            return;
        }
        const uint8_t* s = bytes_->data();
        size_t n = static_cast<size_t>(width_) * height_ * 4;
        size_t i = 0;
        while (i < n && (s[i + 3] != 0 || (s[i] | s[i + 1] | s[i + 2]) == 0)) i += 4;
        if (i == n) {
            p = *bytes_;
            return;
        }
        if (p.width() != width_ || p.height() != height_) p = PixelBuffer(width_, height_);
        uint8_t* d = p.data();
        for (i = 0; i < n; i += 4) {
            if (s[i + 3] == 0)
                d[i] = d[i + 1] = d[i + 2] = d[i + 3] = 0;
            else
                std::copy(s + i, s + i + 4, d + i);
        }
        return;
    }
    if (p.width() != width_ || p.height() != height_) p = PixelBuffer(width_, height_);
    uint8_t* d = p.data();
    for (size_t i = 0; i < px_.size(); i += 4) storeStraight(&px_[i], d + i);
}

// Refreshes a part of p; the rest keeps its bytes, so p must already hold this canvas's earlier
// pixels. With shared bytes or another size the whole picture is written instead.
void Canvas::toPixels(PixelBuffer& p, const IntRect& r0) const {
    IntRect r = r0.intersect(IntRect{0, 0, width_, height_});
    if (bytes_ || p.width() != width_ || p.height() != height_) {
        toPixels(p);
        return;
    }
    if (r.empty()) return;
    uint8_t* d = p.data();
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) {
            size_t i = (static_cast<size_t>(y) * width_ + x) * 4;
            storeStraight(&px_[i], d + i);
        }
}

// The copy is in floats, with its origin at the corner of the cut area; parts outside the canvas
// are left off.
Canvas Canvas::crop(const IntRect& r0) const {
    IntRect r = r0.intersect(IntRect{0, 0, width_, height_});
    if (r.empty()) return Canvas();
    Canvas c(r.x1 - r.x0, r.y1 - r.y0);
    for (int y = r.y0; y < r.y1; ++y) {
        if (bytes_) {
            for (int x = r.x0; x < r.x1; ++x) read(x, y, c.at(x - r.x0, y - r.y0));
            continue;
        }
        std::copy(at(r.x0, y), at(r.x1 - 1, y) + 4, c.at(0, y - r.y0));
    }
    return c;
}

}  // namespace rt::vector
