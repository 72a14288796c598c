#pragma once
// The drawing of a shape or sprite: fills (solid or bitmap), lines, rectangles,
// rounded rectangles, circles, ellipses and curves, kept as contours in the
// owner's coordinates. Fills use the even-odd rule, so a contour drawn inside
// another cuts a hole.

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "rt/vector/Rasterizer.h"

namespace rt::vector {

class BitmapData;
using BitmapDataPtr = std::shared_ptr<BitmapData>;

class Graphics {
public:
    void clear();
    void beginFill(uint32_t rgb, double alpha = 1);
    // The bitmap's pixels through `matrix` (bitmap to local coordinates).
    void beginBitmapFill(BitmapDataPtr bitmap, const Matrix& matrix = Matrix(), bool repeat = true,
                         bool smooth = false);
    void endFill();
    // A thickness of NaN ends lines; 0 is a hairline.
    void lineStyle(double thickness = NAN, uint32_t rgb = 0, double alpha = 1);
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void curveTo(double cx, double cy, double x, double y);
    void drawRect(double x, double y, double w, double h);
    // Corner ellipse ellipseWidth x ellipseHeight (NaN height: the width).
    void drawRoundRect(double x, double y, double w, double h, double ellipseWidth, double ellipseHeight = NAN);
    void drawCircle(double x, double y, double radius);
    void drawEllipse(double x, double y, double w, double h);

    bool empty() const;
    // Bounds of the drawing, lines included (empty when nothing is drawn).
    Rect bounds() const;
    bool hitTest(const Point& local) const;
    // Draws through m (local to target pixels).
    void render(Canvas& target, const Matrix& m, const ColorTransform& ct, const Canvas* mask = nullptr) const;

    // Moves with every change of the drawing and of the bitmaps it fills with.
    uint64_t stamp() const;

private:
    struct Fill {
        enum class Kind { None, Solid, Bitmap } kind = Kind::None;
        uint32_t color = 0;
        double alpha = 1;
        BitmapDataPtr bitmap;
        Matrix matrix;
        bool repeat = true, smooth = false;
    };
    struct Line {
        double thickness = NAN;
        uint32_t color = 0;
        double alpha = 1;
        std::vector<Point> points;
        bool closed = false;
    };
    struct Item {
        Fill fill;
        std::vector<Contour> contours;
        std::vector<Line> lines;
    };
    void addContour(const Contour& c);
    void flushLine();
    void startAt(double x, double y);
    std::vector<const Item*> items() const;

    std::vector<Item> items_;
    Item current_;
    double lineThickness_ = NAN;
    uint32_t lineColor_ = 0;
    double lineAlpha_ = 1;
    bool open_ = false;  // a contour is being drawn with moveTo/lineTo
    uint64_t stamp_ = 0;
};

}  // namespace rt::vector
