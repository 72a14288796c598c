#pragma once
// Hands pointer input to the vector layer and then, under the shield rule, to
// the GPU tree: while the shield is active the GPU tree gets a pointer event
// only where no vector object is hit, except the moves and the release of a
// press that began on the bare stage, which reach it wherever they happen.

#include "rt/input/PointerLayer.h"

namespace rt {

class TouchProcessor;

class InputRouter {
public:
    explicit InputRouter(TouchProcessor& touches) : touches_(touches) {}

    void setVectorLayer(PointerLayer* layer) { vector_ = layer; }
    PointerLayer* vectorLayer() const { return vector_; }
    void setShieldActive(bool on);
    bool shieldActive() const { return shield_; }

    void pointer(const PointerEvent& event);
    void mouseDown(double x, double y) { pointer({PointerEvent::Type::Down, x, y, 0}); }
    void mouseMove(double x, double y) { pointer({PointerEvent::Type::Move, x, y, 0}); }
    void mouseUp(double x, double y) { pointer({PointerEvent::Type::Up, x, y, 0}); }

    // Whether a vector object lies under the pointer's last position.
    bool vectorObjectUnderPointer() const;
    double pointerX() const { return x_; }
    double pointerY() const { return y_; }

private:
    TouchProcessor& touches_;
    PointerLayer* vector_ = nullptr;
    bool shield_ = false;
    bool pressed_ = false;   // a press began on the bare stage
    bool dragging_ = false;  // and has moved since
    double x_ = 0, y_ = 0;
};

}  // namespace rt
