#pragma once
// A 2D affine transform (a b c d tx ty), mapping x' = a x + c y + tx, y' = b x + d y + ty.

#include <cmath>

#include "rt/geom/Point.h"
#include "rt/geom/Rect.h"

namespace rt {

struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Matrix() = default;
    Matrix(double pa, double pb, double pc, double pd, double ptx, double pty)
        : a(pa), b(pb), c(pc), d(pd), tx(ptx), ty(pty) {}

    static Matrix translation(double x, double y) { return Matrix(1, 0, 0, 1, x, y); }
    static Matrix scaling(double sx, double sy) { return Matrix(sx, 0, 0, sy, 0, 0); }

    Point transform(double x, double y) const { return {a * x + c * y + tx, b * x + d * y + ty}; }
    Point transform(const Point& p) const { return transform(p.x, p.y); }

    // this applied after o: (this * o)(p) = this(o(p)).
    Matrix operator*(const Matrix& o) const {
        return Matrix(a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                      a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty);
    }

    double determinant() const { return a * d - b * c; }
    // A singular matrix (zero scale) inverts to the identity so points stay finite.
    Matrix inverted() const {
        double det = determinant();
        if (det == 0 || !std::isfinite(det)) return Matrix();
        double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return Matrix(ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty));
    }

    // Bounds of a rectangle after the transform.
    Rect transformRect(const Rect& r) const {
        Point p[4] = {transform(r.x, r.y), transform(r.right(), r.y), transform(r.right(), r.bottom()),
                      transform(r.x, r.bottom())};
        double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
        for (auto& q : p) {
            l = std::fmin(l, q.x);
            t = std::fmin(t, q.y);
            rr = std::fmax(rr, q.x);
            bb = std::fmax(bb, q.y);
        }
        return Rect(l, t, rr - l, bb - t);
    }
};

}  // namespace rt
