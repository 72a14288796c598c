#include "rt/input/InputRouter.h"

#include "rt/input/TouchProcessor.h"

namespace rt {

void InputRouter::setShieldActive(bool on) {
    shield_ = on;
    pressed_ = dragging_ = false;
}

bool InputRouter::vectorObjectUnderPointer() const { return vector_ && vector_->objectUnderPoint(x_, y_); }

void InputRouter::pointer(const PointerEvent& e) {
    x_ = e.x;
    y_ = e.y;
    bool onVector = vector_ && vector_->objectUnderPoint(e.x, e.y);
    if (vector_) vector_->pointer(e);
    using T = PointerEvent::Type;
    if (shield_) {
        switch (e.type) {
            case T::Down:
                if (onVector) return;
                pressed_ = true;
                break;
            case T::Move:
                if (pressed_) dragging_ = true;
                if (onVector && !dragging_) return;
                break;
            case T::Up: {
                bool blocked = onVector && !dragging_;
                pressed_ = dragging_ = false;
                if (blocked) return;
                break;
            }
        }
    }
    switch (e.type) {
        case T::Down: touches_.begin(e.id, e.x, e.y); break;
        case T::Move: touches_.move(e.id, e.x, e.y); break;
        case T::Up: touches_.end(e.id, e.x, e.y); break;
    }
}

}  // namespace rt
