#pragma once
// Composes a vector display tree into a canvas: transforms, colour transforms
// and alpha, scroll rectangles, masks (by the mask's drawn alpha) and filters
// (the node drawn alone with room around it, filtered, then put in place).

#include <cstdint>
#include <vector>

#include "rt/vector/Canvas.h"

namespace rt::vector {

class DisplayObject;

class VectorPainter {
public:
    // What one node's content (or one masked or filtered group, as a whole)
    // puts on the target: who, a hash of everything that decides its pixels,
    // and the pixels it writes.
    struct Part {
        uint64_t node = 0;  // DisplayObject::serial
        uint64_t signature = 0;
        IntRect area;
        bool group = false;
    };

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
    // Into a measuring canvas: each part drawn is noted here instead of drawn.
    void recordInto(std::vector<Part>* parts) { parts_ = parts; }

private:
    void drawBody(DisplayObject& node, const Matrix& m, const ColorTransform& ct);
    void drawGroup(DisplayObject& node, const Matrix& m, const ColorTransform& ct);

    Canvas* target_;
    bool smoothing_;
    bool ignoreFlags_ = false;  // drawing a mask: hidden and mask flags do not stop it
    void measureGroup(DisplayObject& node, const Matrix& m, const ColorTransform& ct, const IntRect& area);

    Matrix base_;
    std::vector<Part>* parts_ = nullptr;
};

}  // namespace rt::vector
