#pragma once
// A 2D point or vector in some node's coordinates.

#include <cmath>

namespace rt {

struct Point {
    double x = 0;
    double y = 0;

    Point() = default;
    Point(double px, double py) : x(px), y(py) {}
    Point operator+(const Point& o) const { return {x + o.x, y + o.y}; }
    Point operator-(const Point& o) const { return {x - o.x, y - o.y}; }
    bool operator==(const Point& o) const { return x == o.x && y == o.y; }
    double length() const { return std::sqrt(x * x + y * y); }
};

}  // namespace rt
