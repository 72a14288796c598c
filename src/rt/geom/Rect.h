/*
 * Half-open rectangle arithmetic on plain doubles: the left and top edges belong to the rectangle,
 * the right and bottom ones do not, so a point on a shared edge lies in only one of two
 * neighbours.
 */
#pragma once
// An axis-aligned rectangle: origin at the top left, y grows downwards.

#include <algorithm>

#include "rt/geom/Point.h"

namespace rt {

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    Rect() = default;
    Rect(double px, double py, double w, double h) : x(px), y(py), width(w), height(h) {}

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    bool contains(double px, double py) const { return px >= x && py >= y && px < x + width && py < y + height; }
    bool contains(const Point& p) const { return contains(p.x, p.y); }
    bool operator==(const Rect& o) const { return x == o.x && y == o.y && width == o.width && height == o.height; }

    Rect intersection(const Rect& o) const {
        double l = std::max(left(), o.left()), t = std::max(top(), o.top());
        double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        // Touching edges are no overlap: (0, 0, 10, 10) and (10, 0, 5, 5) give l = 10 and r = 10,
        // hence a rectangle without size at (10, 0).
        if (r <= l || b <= t) return Rect(l, t, 0, 0);
        return Rect(l, t, r - l, b - t);
    }
    // The smallest rectangle holding both; an empty one adds nothing.
    Rect united(const Rect& o) const {
        // Only a rectangle of zero width and zero height is passed over; one of width 5 and height
        // 0 still stretches the result.
        if (isEmpty() && width == 0 && height == 0) return o;
        if (o.width == 0 && o.height == 0) return *this;
        double l = std::min(left(), o.left()), t = std::min(top(), o.top());
        double r = std::max(right(), o.right()), b = std::max(bottom(), o.bottom());
        return Rect(l, t, r - l, b - t);
    }
};

}  // namespace rt
