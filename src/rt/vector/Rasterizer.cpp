/*
 * Turns closed contours into pixels by scanline coverage. Each row is cut into sub-scanlines;
 * crossings() finds where the edges meet one, spans() pairs those crossings into inside stretches
 * under the fill rule, and fill() sums the stretches into a row of per-pixel coverage that weights
 * the blend. contains() runs the same two steps for one point, so hit tests and painting agree on
 * what is inside. Nothing is kept between calls.
 */
#include "rt/vector/Rasterizer.h"

#include <algorithm>
#include <cmath>

namespace rt::vector {

namespace {
constexpr int kSub = 4;

struct Crossing {
    double x;
    int dir;
};

void crossings(const std::vector<Contour>& contours, double sy, std::vector<Crossing>& out) {
    out.clear();
    for (const auto& c : contours) {
        size_t n = c.size();
        if (n < 2) continue;
        for (size_t i = 0; i < n; ++i) {
            const Point& p = c[i];
            const Point& q = c[(i + 1) % n];
            if (p.y == q.y) continue;
            bool down = p.y < q.y;
            double y0 = down ? p.y : q.y, y1 = down ? q.y : p.y;
            // The half-open range counts a vertex shared by two edges once: at sy = 5, edges from
            // 0 to 5 and from 5 to 10 give one crossing. Two would flip the even-odd parity for
            // the rest of the line.
            if (sy < y0 || sy >= y1) continue;
            double t = (sy - p.y) / (q.y - p.y);
            out.push_back({p.x + t * (q.x - p.x), down ? 1 : -1});
        }
    }
    std::sort(out.begin(), out.end(), [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
}

// Spans inside the shape along one sub-scanline.
template <class F>
void spans(const std::vector<Crossing>& xs, FillRule rule, F&& emit) {
    int winding = 0;
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
        // Directions 1, 1, -1, -1 at x = 0, 2, 6, 8 give windings 1, 2, 1: non-zero emits 0-2, 2-6
        // and 6-8, while even-odd leaves out 2-6.
        winding += rule == FillRule::EvenOdd ? 1 : xs[i].dir;
        bool inside = rule == FillRule::EvenOdd ? (winding & 1) : winding != 0;
        if (inside && xs[i + 1].x > xs[i].x) emit(xs[i].x, xs[i + 1].x);
    }
}
}  // namespace

Paint Paint::solid(uint32_t rgb, double alpha, const ColorTransform& ct) {
    Paint p;
    float r = ((rgb >> 16) & 0xff) / 255.0f, g = ((rgb >> 8) & 0xff) / 255.0f, b = (rgb & 0xff) / 255.0f;
    float a = static_cast<float>(std::clamp(alpha, 0.0, 1.0));
    // The transform works on straight colour, so alpha is multiplied in only afterwards.
    ct.apply(r, g, b, a);
    p.color[0] = r * a, p.color[1] = g * a, p.color[2] = b * a, p.color[3] = a;
    return p;
}

void Rasterizer::fill(Canvas& target, const std::vector<Contour>& contours, FillRule rule, const Paint& paint,
                      const Canvas* mask) {
    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
    for (const auto& c : contours)
        for (const auto& p : c) {
            // One non-finite point drops the whole fill, before it can reach the conversions to
            // int below.
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        }
    if (minX > maxX) return;
    IntRect area = IntRect::around(Rect(minX, minY, maxX - minX, maxY - minY)).intersect(target.clip());
    if (area.empty()) return;
    if (!paint.image && paint.color[3] <= 0) return;
    // A measuring canvas only notes the area, which is the clipped bounding box and not the exact
    // coverage.
    if (target.isMeasuring()) {
        target.touch(area);
        return;
    }

    int w = area.x1 - area.x0;
    std::vector<float> cov(static_cast<size_t>(w) + 1);
    std::vector<Crossing> xs;
    bool identityCt = paint.ct.isIdentity();
    for (int y = area.y0; y < area.y1; ++y) {
        std::fill(cov.begin(), cov.end(), 0.0f);
        bool any = false;
        for (int s = 0; s < kSub; ++s) {
            crossings(contours, y + (s + 0.5) / kSub, xs);
            spans(xs, rule, [&](double a, double b) {
                a = std::max(a, double(area.x0));
                b = std::min(b, double(area.x1));
                if (b <= a) return;
                any = true;
                // With k = 0.25, a span from 2.25 to 4.5 adds 0.1875 to pixel 2, 0.25 to pixel 3
                // and 0.125 to pixel 4; four full sub-scanlines add up to 1.
                int ia = static_cast<int>(std::floor(a)), ib = static_cast<int>(std::floor(b));
                const float k = 1.0f / kSub;
                if (ia == ib) {
                    cov[ia - area.x0] += static_cast<float>((b - a) * k);
                    return;
                }
                cov[ia - area.x0] += static_cast<float>((ia + 1 - a) * k);
                for (int x = ia + 1; x < ib; ++x) cov[x - area.x0] += k;
                if (ib < area.x1) cov[ib - area.x0] += static_cast<float>((b - ib) * k);
            });
        }
        if (!any) continue;
        for (int x = area.x0; x < area.x1; ++x) {
            float c = std::min(1.0f, cov[x - area.x0]);
            if (mask) c *= mask->at(x, y)[3];
            if (c <= 0) continue;
            if (!paint.image) {
                target.blend(x, y, paint.color, c);
                continue;
            }
            float px[4];
            Point ip = paint.toImage.transform(x + 0.5, y + 0.5);
            paint.image->sample(ip.x, ip.y, paint.smooth, paint.repeat, px);
            // Samples are premultiplied, so they are divided by alpha for the transform and
            // multiplied by the new alpha after it; zero alpha gives black instead of a division
            // by zero.
            if (!identityCt) {
                float a = px[3];
                float r = a > 0 ? px[0] / a : 0, g = a > 0 ? px[1] / a : 0, b = a > 0 ? px[2] / a : 0;
                paint.ct.apply(r, g, b, a);
                px[0] = r * a, px[1] = g * a, px[2] = b * a, px[3] = a;
            }
            if (px[3] > 0) target.blend(x, y, px, c);
        }
    }
}

bool Rasterizer::contains(const std::vector<Contour>& contours, FillRule rule, const Point& p) {
    std::vector<Crossing> xs;
    crossings(contours, p.y, xs);
    bool in = false;
    spans(xs, rule, [&](double a, double b) {
        if (p.x >= a && p.x < b) in = true;
    });
    return in;
}

}  // namespace rt::vector
