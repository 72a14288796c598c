#pragma once
// Hands pointer input to the vector layer and then, under the shield rule, to
// the GPU tree: while the shield is active the GPU tree gets a pointer event
// only where no vector object is hit, except the moves and the release of a
// press that began on the bare stage, which reach it wherever they happen.
// Each touch id keeps its own press. A system layer (what the runtime draws
// over the game) that claims a point takes the event alone. The two layers have their own
// coordinates: the event's x, y are the vector layer's, and the GPU tree hears
// the point given beside them (the same point when none is given).

#include <map>

#include "rt/geom/Point.h"
#include "rt/input/PointerLayer.h"

namespace rt {

class TouchProcessor;

class InputRouter {
public:
    explicit InputRouter(TouchProcessor& touches) : touches_(touches) {}

    void setVectorLayer(PointerLayer* layer) { vector_ = layer; }
    void setSystemLayer(PointerLayer* layer) { system_ = layer; }
    PointerLayer* vectorLayer() const { return vector_; }
    void setShieldActive(bool on);
    bool shieldActive() const { return shield_; }

    // The event in vector-layer coordinates, and where it lies on the GPU stage.
    void pointer(const PointerEvent& event, const Point& stagePoint);
    void pointer(const PointerEvent& event) { pointer(event, Point(event.x, event.y)); }
    void mouseDown(double x, double y) { pointer({PointerEvent::Type::Down, x, y, 0}); }
    void mouseMove(double x, double y) { pointer({PointerEvent::Type::Move, x, y, 0}); }
    void mouseUp(double x, double y) { pointer({PointerEvent::Type::Up, x, y, 0}); }

    // Whether a vector object lies under the pointer's last position.
    bool vectorObjectUnderPointer() const;
    // The pointer's last position in vector-layer coordinates.
    double pointerX() const { return x_; }
    double pointerY() const { return y_; }

private:
    TouchProcessor& touches_;
    PointerLayer* vector_ = nullptr;
    PointerLayer* system_ = nullptr;
    bool shield_ = false;
    // Touch ids whose press began on the bare stage, and whether it has moved since.
    std::map<int, bool> presses_;
    double x_ = 0, y_ = 0;
};

}  // namespace rt
