#pragma once
// The vector display list as the input router sees it: it lies above the GPU
// tree, takes every pointer event first and tells whether a vector object is
// under a point.

namespace rt {

struct PointerEvent {
    enum class Type { Down, Move, Up };
    Type type = Type::Move;
    double x = 0, y = 0;  // the vector layer's coordinates (renderer pixels)
    int id = 0;           // 0 is the mouse
};

class PointerLayer {
public:
    virtual ~PointerLayer() = default;
    virtual bool objectUnderPoint(double x, double y) const = 0;
    virtual void pointer(const PointerEvent& event) = 0;
};

}  // namespace rt
