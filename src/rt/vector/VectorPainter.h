#pragma once
// Composes a vector display tree into a canvas: transforms, colour transforms
// and alpha, scroll rectangles, masks (by the mask's drawn alpha) and filters
// (the node drawn alone with room around it, filtered, then put in place).

#include "rt/vector/Canvas.h"

namespace rt::vector {

class DisplayObject;

class VectorPainter {
public:
    // Passes larger than this per side are cut.
    static constexpr int MAX_LAYER = 4096;

    explicit VectorPainter(Canvas& target, bool smoothing = false) : target_(&target), smoothing_(smoothing) {}

    Canvas& target() { return *target_; }
    const Canvas* mask() const { return nullptr; }
    // Bitmaps drawn smoothed whatever their own setting (BitmapData.draw with smoothing).
    bool smoothing() const { return smoothing_; }

    // A node with its own transform, colour transform and effects applied after m.
    void drawChild(DisplayObject& node, const Matrix& parentMatrix, const ColorTransform& parentCt);
    // A node's content and children through m, its own transform and effects left out.
    void drawContent(DisplayObject& node, const Matrix& m, const ColorTransform& ct);
    // Maps the root's coordinates to target pixels (for masks that live elsewhere in the tree).
    void setBase(const Matrix& m) { base_ = m; }

private:
    void drawBody(DisplayObject& node, const Matrix& m, const ColorTransform& ct);
    void drawGroup(DisplayObject& node, const Matrix& m, const ColorTransform& ct);

    Canvas* target_;
    bool smoothing_;
    bool ignoreFlags_ = false;  // drawing a mask: hidden and mask flags do not stop it
    Matrix base_;
};

}  // namespace rt::vector
