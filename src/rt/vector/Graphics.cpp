/*
 * Records drawing calls as items, each one fill with its contours and lines, and replays them for
 * painting, bounds and hits. Calls gather in current_ until endFill() or the next begin call moves
 * it to items_; items() shows both, so a drawing is visible before it is ended. Curves and round
 * shapes become points when they are recorded, while lines are widened only when they are drawn or
 * hit. Changes to the drawing take a new revision, from which stamp() tells callers that a cached
 * picture is stale.
 */
#include "rt/vector/Graphics.h"

#include <algorithm>

#include "rt/vector/BitmapData.h"
#include "rt/vector/Revision.h"

namespace rt::vector {

namespace {
constexpr int kCurveSteps = 16;
constexpr int kCircleSteps = 64;

Contour ellipse(double cx, double cy, double rx, double ry) {
    Contour c;
    for (int i = 0; i < kCircleSteps; ++i) {
        double t = 2 * M_PI * i / kCircleSteps;
        // The last point stops one step short of the first, which is not repeated; the contour
        // closes by itself.
        c.push_back({cx + rx * std::cos(t), cy + ry * std::sin(t)});
    }
    return c;
}

// A line drawn as quads per segment and round joints (filled non-zero).
void strokeContours(const std::vector<Point>& pts, bool closed, double halfWidth, std::vector<Contour>& out) {
    size_t n = pts.size();
    if (n == 0) return;
    // A closed line has one more segment, from the last point back to the first: four corners give
    // four segments instead of three.
    size_t segs = closed ? n : n - 1;
    for (size_t i = 0; i < segs; ++i) {
        const Point& a = pts[i];
        const Point& b = pts[(i + 1) % n];
        double dx = b.x - a.x, dy = b.y - a.y, len = std::sqrt(dx * dx + dy * dy);
        // Repeated points have no direction, and the division by len below would fail.
        if (len == 0) continue;
        double nx = -dy / len * halfWidth, ny = dx / len * halfWidth;
        // Wound the same way whatever the direction, so non-zero unions them.
        Contour q = {{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}};
        // This is twice the signed area. ellipse() has a positive one, so quads made positive add
        // to the joints instead of cancelling them where they overlap.
        double area = 0;
        for (size_t k = 0; k < 4; ++k) area += q[k].x * q[(k + 1) % 4].y - q[(k + 1) % 4].x * q[k].y;
        if (area < 0) std::reverse(q.begin(), q.end());
        out.push_back(std::move(q));
    }
    if (halfWidth >= 1)
        for (const auto& p : pts) out.push_back(ellipse(p.x, p.y, halfWidth, halfWidth));
}
}  // namespace

void Graphics::clear() {
    items_.clear();
    current_ = Item();
    lineThickness_ = NAN;
    open_ = false;
    stamp_ = bumpRevision();
}

void Graphics::beginFill(uint32_t rgb, double alpha) {
    endFill();
    current_.fill.kind = Fill::Kind::Solid;
    current_.fill.color = rgb & 0xffffff;
    current_.fill.alpha = std::clamp(alpha, 0.0, 1.0);
}

void Graphics::beginBitmapFill(BitmapDataPtr bitmap, const Matrix& matrix, bool repeat, bool smooth) {
    endFill();
    // The kind is chosen before the pointer is moved from, and a null bitmap means no fill, so
    // render() can use the bitmap of a Bitmap fill without a check.
    current_.fill.kind = bitmap ? Fill::Kind::Bitmap : Fill::Kind::None;
    current_.fill.bitmap = std::move(bitmap);
    current_.fill.matrix = matrix;
    current_.fill.repeat = repeat;
    current_.fill.smooth = smooth;
}

void Graphics::endFill() {
    // The line style outlives the fill, but the pen position does not: a lineTo() after this
    // starts a new contour at 0, 0.
    flushLine();
    open_ = false;
    if (!current_.contours.empty() || !current_.lines.empty()) items_.push_back(std::move(current_));
    current_ = Item();
    stamp_ = bumpRevision();
}

void Graphics::lineStyle(double thickness, uint32_t rgb, double alpha) {
    flushLine();
    lineThickness_ = thickness;
    lineColor_ = rgb & 0xffffff;
    lineAlpha_ = std::clamp(alpha, 0.0, 1.0);
}

void Graphics::flushLine() {
    // A line with only its start point has no segment. Left in, it would still widen the bounds
    // and could draw a lone dot.
    if (!current_.lines.empty() && current_.lines.back().points.size() < 2) current_.lines.pop_back();
}

void Graphics::startAt(double x, double y) {
    flushLine();
    // The contour is kept even without a fill, because its last point is the pen position that
    // curveTo() reads. Bounds, hits and painting skip it when the fill kind is None.
    current_.contours.push_back({{x, y}});
    // Each line copies the style, so a later lineStyle() leaves lines already begun as they were.
    if (!std::isnan(lineThickness_))
        current_.lines.push_back({lineThickness_, lineColor_, lineAlpha_, {{x, y}}, false});
    open_ = true;
}

void Graphics::moveTo(double x, double y) {
    startAt(x, y);
    stamp_ = bumpRevision();
}

void Graphics::lineTo(double x, double y) {
    if (!open_) startAt(0, 0);
    current_.contours.back().push_back({x, y});
    if (!current_.lines.empty() && !std::isnan(lineThickness_)) current_.lines.back().points.push_back({x, y});
    stamp_ = bumpRevision();
}

void Graphics::curveTo(double cx, double cy, double x, double y) {
    if (!open_) startAt(0, 0);
    // Taken by value, since lineTo() appends to the same vector and may move its storage.
    Point p0 = current_.contours.back().back();
    for (int i = 1; i <= kCurveSteps; ++i) {
        double t = double(i) / kCurveSteps, u = 1 - t;
        // A quadratic curve in 16 equal steps of t. From 0, 0 with control 10, 20 to 20, 0, step 8
        // gives 10, 10; the last step has t = 1 and lands on the end point.
        lineTo(u * u * p0.x + 2 * u * t * cx + t * t * x, u * u * p0.y + 2 * u * t * cy + t * t * y);
    }
}

void Graphics::addContour(const Contour& c) {
    flushLine();
    // A whole shape ends the path being drawn, so a following lineTo() does not continue from its
    // corner.
    open_ = false;
    if (current_.fill.kind != Fill::Kind::None) current_.contours.push_back(c);
    if (!std::isnan(lineThickness_)) current_.lines.push_back({lineThickness_, lineColor_, lineAlpha_, c, true});
    stamp_ = bumpRevision();
}

void Graphics::drawRect(double x, double y, double w, double h) {
    addContour({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
}

void Graphics::drawRoundRect(double x, double y, double w, double h, double ew, double eh) {
    if (std::isnan(eh)) eh = ew;
    // Radii stop at half the side, where the straight edge vanishes: a width of 10 with an ellipse
    // width of 30 gives 5, not 15.
    double rx = std::min(std::abs(ew) / 2, std::abs(w) / 2), ry = std::min(std::abs(eh) / 2, std::abs(h) / 2);
    if (rx <= 0 || ry <= 0) return drawRect(x, y, w, h);
    Contour c;
    const int steps = 12;
    auto corner = [&](double cx, double cy, double start) {
        for (int i = 0; i <= steps; ++i) {
            double t = start + (M_PI / 2) * i / steps;
            c.push_back({cx + rx * std::cos(t), cy + ry * std::sin(t)});
        }
    };
    // Corners follow each other around the outline, each starting a quarter turn after the last,
    // so the joins between them form the straight edges.
    corner(x + w - rx, y + ry, -M_PI / 2);
    corner(x + w - rx, y + h - ry, 0);
    corner(x + rx, y + h - ry, M_PI / 2);
    corner(x + rx, y + ry, M_PI);
    addContour(c);
}

void Graphics::drawCircle(double x, double y, double r) { addContour(ellipse(x, y, r, r)); }

void Graphics::drawEllipse(double x, double y, double w, double h) {
    addContour(ellipse(x + w / 2, y + h / 2, w / 2, h / 2));
}

std::vector<const Graphics::Item*> Graphics::items() const {
    std::vector<const Item*> out;
    // The pointers lead into items_ and current_, so they hold only until the next drawing call.
    for (const auto& i : items_) out.push_back(&i);
    if (!current_.contours.empty() || !current_.lines.empty()) out.push_back(&current_);
    return out;
}

bool Graphics::empty() const { return items().empty(); }

uint64_t Graphics::stamp() const {
    uint64_t h = stamp_;
    // A bitmap's pixels can change without a call here, so its own stamp is mixed in. Multiplying
    // before each step makes the order of the bitmaps count.
    for (const Item* it : items())
        if (it->fill.bitmap) h = h * 1099511628211ull ^ it->fill.bitmap->stamp();
    return h;
}

Rect Graphics::bounds() const {
    // The limits start inside out; if no point is added, l stays above r and the result is the
    // empty rectangle.
    double l = 1e300, t = 1e300, r = -1e300, b = -1e300;
    auto add = [&](const Point& p, double pad) {
        l = std::min(l, p.x - pad), t = std::min(t, p.y - pad);
        r = std::max(r, p.x + pad), b = std::max(b, p.y + pad);
    };
    for (const Item* it : items()) {
        if (it->fill.kind != Fill::Kind::None)
            for (const auto& c : it->contours)
                for (const auto& p : c) add(p, 0);
        for (const auto& ln : it->lines)
            for (const auto& p : ln.points) add(p, std::max(0.0, ln.thickness) / 2);
    }
    if (l > r) return Rect();
    return Rect(l, t, r - l, b - t);
}

bool Graphics::hitTest(const Point& p) const {
    for (const Item* it : items()) {
        if (it->fill.kind != Fill::Kind::None && Rasterizer::contains(it->contours, FillRule::EvenOdd, p)) return true;
        for (const auto& ln : it->lines) {
            std::vector<Contour> sc;
            // Thin lines are hit as if at least one unit wide, in local units whatever the scale
            // on screen.
            strokeContours(ln.points, ln.closed, std::max(0.5, ln.thickness / 2), sc);
            if (Rasterizer::contains(sc, FillRule::NonZero, p)) return true;
        }
    }
    return false;
}

void Graphics::render(Canvas& target, const Matrix& m, const ColorTransform& ct, const Canvas* mask) const {
    // The square root of the area scale gives one factor for line widths: scaling by 2 and 8
    // yields 4. Lines are widened after their points are transformed, so they keep an even width
    // under uneven scaling.
    double scale = std::sqrt(std::abs(m.determinant()));
    for (const Item* it : items()) {
        if (it->fill.kind != Fill::Kind::None && !it->contours.empty()) {
            std::vector<Contour> dev;
            for (const auto& c : it->contours) {
                Contour d;
                for (const auto& p : c) d.push_back(m.transform(p));
                dev.push_back(std::move(d));
            }
            Paint paint;
            if (it->fill.kind == Fill::Kind::Solid) {
                paint = Paint::solid(it->fill.color, it->fill.alpha, ct);
            } else {
                paint.image = &it->fill.bitmap->canvas();
                // The product leads from bitmap to target pixels; the fill needs the way back, to
                // find the image point for each target pixel.
                paint.toImage = (m * it->fill.matrix).inverted();
                paint.repeat = it->fill.repeat;
                paint.smooth = it->fill.smooth;
                paint.ct = ct;
            }
            Rasterizer::fill(target, dev, FillRule::EvenOdd, paint, mask);
        }
        for (const auto& ln : it->lines) {
            std::vector<Point> dev;
            for (const auto& p : ln.points) dev.push_back(m.transform(p));
            // A hairline stays one pixel wide whatever the scale.
            double half = ln.thickness <= 0 ? 0.5 : std::max(0.5, ln.thickness * scale / 2);
            std::vector<Contour> sc;
            strokeContours(dev, ln.closed, half, sc);
            Rasterizer::fill(target, sc, FillRule::NonZero, Paint::solid(ln.color, ln.alpha, ct), mask);
        }
    }
}

}  // namespace rt::vector
