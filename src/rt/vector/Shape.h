/*
 * Puts a Graphics behind the display object interface: bounds, hit test, painting and draw stamp
 * are all answered by the one graphics_ member, so an edit made through graphics() changes what is
 * painted and what can be hit together.
 */
#pragma once
// A drawing without children; never a mouse target itself (its container is).

#include "rt/vector/DisplayObject.h"
#include "rt/vector/Graphics.h"

namespace rt::vector {

class Shape;
using ShapePtr = std::shared_ptr<Shape>;

class Shape : public DisplayObject {
public:
    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }
    Rect contentBounds() const override { return graphics_.bounds(); }
    bool hitContent(const Point& p) const override { return graphics_.hitTest(p); }
    void renderContent(VectorPainter& painter, const Matrix& m, const ColorTransform& ct) override;
    uint64_t drawStamp() const override { return graphics_.stamp(); }

protected:
    const char* kindName() const override { return "rt.vector::Shape"; }

private:
    Graphics graphics_;
};

}  // namespace rt::vector
