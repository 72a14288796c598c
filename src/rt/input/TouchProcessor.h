#pragma once
// Turns pointer input in stage coordinates into touch events: hit tests from
// the top node down, the target fixed while a press lasts, the other touches
// reported as stationary, and the node a hover left told once more.

#include <memory>
#include <vector>

#include "rt/input/Touch.h"

namespace rt {

class Stage;
class DisplayObject;

class TouchProcessor {
public:
    static constexpr int MOUSE = 0;

    explicit TouchProcessor(Stage& stage) : stage_(stage) {}

    void begin(int id, double x, double y);
    // A move of a pressed touch; for a touch not pressed, a hover.
    void move(int id, double x, double y);
    void end(int id, double x, double y);
    void hover(double x, double y);
    // Ends every pressed touch where it is (focus lost, window left).
    void cancelAll();

    bool isPressed(int id) const;
    size_t touchCount() const { return touches_.size(); }
    void setModifiers(bool shift, bool ctrl) { shift_ = shift, ctrl_ = ctrl; }

private:
    TouchPtr find(int id) const;
    // A new touch at the point, not yet in any phase.
    TouchPtr add(int id, double x, double y);
    // The pressed touch `id`; none when it is not pressed, the point then taken as a hover.
    TouchPtr pressedOrHover(int id, double x, double y);
    void update(const TouchPtr& touch, TouchPhase phase, double x, double y);
    void process(const TouchPtr& changed);

    Stage& stage_;
    std::vector<TouchPtr> touches_;
    std::weak_ptr<const void> hoverAlive_;
    DisplayObject* hoverTarget_ = nullptr;
    bool shift_ = false, ctrl_ = false;
};

}  // namespace rt
