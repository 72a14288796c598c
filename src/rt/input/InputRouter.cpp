/*
 * Every pointer event passes through here in a fixed order: the system layer may claim it, then
 * the vector layer hears it, and what the shield lets through becomes a begin, move or end on
 * touches_. While the shield is on, presses_ carries what is known of a press from its Down to its
 * Up, so later events are judged by where the press began.
 */
#include "rt/input/InputRouter.h"

#include "rt/input/TouchProcessor.h"

namespace rt {

void InputRouter::setShieldActive(bool on) {
    shield_ = on;
    presses_.clear();
}

bool InputRouter::vectorObjectUnderPointer() const { return vector_ && vector_->objectUnderPoint(x_, y_); }

void InputRouter::pointer(const PointerEvent& e, const Point& s) {
    x_ = e.x;
    y_ = e.y;
    if (system_ && system_->objectUnderPoint(e.x, e.y)) {
        // Under a system sheet the game hears nothing; a press it had is let go.
        if (e.type == PointerEvent::Type::Down) {
            touches_.cancelAll();
            presses_.clear();
        }
        system_->pointer(e);
        return;
    }
    // The shield decides where the vector layer is hit, in its own coordinates.
    bool onVector = vector_ && vector_->objectUnderPoint(e.x, e.y);
    // The hit test above comes first because handling the event may change what lies under the
    // point.
    if (vector_) vector_->pointer(e);
    using T = PointerEvent::Type;
    if (shield_) {
        auto press = presses_.find(e.id);
        bool dragging = press != presses_.end() && press->second;
        switch (e.type) {
            case T::Down:
                if (onVector) {
                    if (press != presses_.end()) presses_.erase(press);
                    return;
                }
                presses_[e.id] = false;
                break;
            case T::Move:
                if (press != presses_.end()) press->second = dragging = true;
                if (onVector && !dragging) return;
                break;
            case T::Up:
                // dragging was copied before the switch, so the test below still holds once the
                // entry is erased.
                if (press != presses_.end()) presses_.erase(press);
                if (onVector && !dragging) return;
                break;
        }
    }
    switch (e.type) {
        case T::Down: touches_.begin(e.id, s.x, s.y); break;
        case T::Move: touches_.move(e.id, s.x, s.y); break;
        case T::Up: touches_.end(e.id, s.x, s.y); break;
    }
}

}  // namespace rt
