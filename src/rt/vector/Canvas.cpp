#include "rt/vector/Canvas.h"

#include <algorithm>
#include <cmath>

namespace rt::vector {

IntRect IntRect::around(const Rect& r) {
    return {static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)),
            static_cast<int>(std::ceil(r.right())), static_cast<int>(std::ceil(r.bottom()))};
}

Canvas::Canvas(int width, int height)
    : width_(std::max(0, width)), height_(std::max(0, height)),
      px_(static_cast<size_t>(width_) * height_ * 4, 0.0f), clip_{0, 0, width_, height_} {}

void Canvas::clear(uint32_t argb) {
    float a = ((argb >> 24) & 0xff) / 255.0f;
    float c[4] = {((argb >> 16) & 0xff) / 255.0f * a, ((argb >> 8) & 0xff) / 255.0f * a,
                  (argb & 0xff) / 255.0f * a, a};
    for (size_t i = 0; i < px_.size(); i += 4) std::copy(c, c + 4, &px_[i]);
}

void Canvas::sample(double x, double y, bool smooth, bool repeat, float out[4]) const {
    out[0] = out[1] = out[2] = out[3] = 0;
    if (empty()) return;
    auto texel = [&](int ix, int iy, float w) {
        if (repeat) {
            ix = ((ix % width_) + width_) % width_;
            iy = ((iy % height_) + height_) % height_;
        } else if (ix < 0 || iy < 0 || ix >= width_ || iy >= height_) {
            return;
        }
        const float* s = at(ix, iy);
        for (int k = 0; k < 4; ++k) out[k] += s[k] * w;
    };
    if (!smooth) {
        texel(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)), 1);
        return;
    }
    double fx = x - 0.5, fy = y - 0.5;
    int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
    float tx = static_cast<float>(fx - ix), ty = static_cast<float>(fy - iy);
    texel(ix, iy, (1 - tx) * (1 - ty));
    texel(ix + 1, iy, tx * (1 - ty));
    texel(ix, iy + 1, (1 - tx) * ty);
    texel(ix + 1, iy + 1, tx * ty);
}

void Canvas::drawImage(const Canvas& image, const Matrix& m, const ColorTransform& ct, bool smooth,
                       const Canvas* mask) {
    if (image.empty() || empty()) return;
    IntRect area = IntRect::around(m.transformRect(Rect(0, 0, image.width(), image.height()))).intersect(clip_);
    if (area.empty()) return;
    Matrix inv = m.inverted();
    if (m.determinant() == 0) return;
    bool identity = ct.isIdentity(), onlyAlpha = ct.onlyAlpha();
    // Whole-pixel offsets copy without resampling.
    bool aligned = m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1 && m.tx == std::floor(m.tx) && m.ty == std::floor(m.ty);
    float px[4];
    for (int y = area.y0; y < area.y1; ++y) {
        for (int x = area.x0; x < area.x1; ++x) {
            if (aligned) {
                int sx = x - static_cast<int>(m.tx), sy = y - static_cast<int>(m.ty);
                if (sx < 0 || sy < 0 || sx >= image.width() || sy >= image.height()) continue;
                std::copy(image.at(sx, sy), image.at(sx, sy) + 4, px);
            } else {
                Point s = inv.transform(x + 0.5, y + 0.5);
                image.sample(s.x, s.y, smooth, false, px);
            }
            if (px[3] <= 0 && identity) continue;
            if (!identity) {
                if (onlyAlpha) {
                    float k = static_cast<float>(std::clamp(ct.alphaMultiplier, 0.0, 1.0));
                    for (float& v : px) v *= k;
                } else {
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
    for (size_t i = 0; i < c.px_.size(); i += 4) {
        float a = s[i + 3] / 255.0f;
        c.px_[i] = s[i] / 255.0f * a;
        c.px_[i + 1] = s[i + 1] / 255.0f * a;
        c.px_[i + 2] = s[i + 2] / 255.0f * a;
        c.px_[i + 3] = a;
    }
    return c;
}

PixelBuffer Canvas::toPixels() const {
    PixelBuffer p(width_, height_);
    uint8_t* d = p.data();
    auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(std::lround(v * 255.0f), 0L, 255L)); };
    for (size_t i = 0; i < px_.size(); i += 4) {
        float a = px_[i + 3];
        if (a <= 0) {
            d[i] = d[i + 1] = d[i + 2] = d[i + 3] = 0;
            continue;
        }
        d[i] = byte(px_[i] / a);
        d[i + 1] = byte(px_[i + 1] / a);
        d[i + 2] = byte(px_[i + 2] / a);
        d[i + 3] = byte(a);
    }
    return p;
}

Canvas Canvas::crop(const IntRect& r0) const {
    IntRect r = r0.intersect(IntRect{0, 0, width_, height_});
    if (r.empty()) return Canvas();
    Canvas c(r.x1 - r.x0, r.y1 - r.y0);
    for (int y = r.y0; y < r.y1; ++y) std::copy(at(r.x0, y), at(r.x1 - 1, y) + 4, c.at(0, y - r.y0));
    return c;
}

}  // namespace rt::vector
