#pragma once
// Mouse events of the vector display list: "mouseOver", "mouseOut", "rollOver",
// "rollOut" (not bubbling), "mouseDown", "mouseUp", "click", "releaseOutside",
// "mouseMove", "mouseWheel", with stage and local positions.

#include "rt/event/Event.h"
#include "rt/geom/Point.h"

namespace rt::vector {

class DisplayObject;

class MouseEvent : public Event {
public:
    static constexpr const char* MOUSE_OVER = "mouseOver";
    static constexpr const char* MOUSE_OUT = "mouseOut";
    static constexpr const char* ROLL_OVER = "rollOver";
    static constexpr const char* ROLL_OUT = "rollOut";
    static constexpr const char* MOUSE_DOWN = "mouseDown";
    static constexpr const char* MOUSE_UP = "mouseUp";
    static constexpr const char* CLICK = "click";
    static constexpr const char* RELEASE_OUTSIDE = "releaseOutside";
    static constexpr const char* MOUSE_MOVE = "mouseMove";
    static constexpr const char* MOUSE_WHEEL = "mouseWheel";

    MouseEvent(const char* type, bool bubbles, const Point& stagePoint, const Point& local, int delta = 0,
               DisplayObject* related = nullptr, bool buttonDown = false)
        : Event(type, bubbles),
          stage_(stagePoint),
          local_(local),
          delta_(delta),
          related_(related),
          buttonDown_(buttonDown) {}

    double stageX() const { return stage_.x; }
    double stageY() const { return stage_.y; }
    // In the target's coordinates.
    double localX() const { return local_.x; }
    double localY() const { return local_.y; }
    int delta() const { return delta_; }
    DisplayObject* relatedObject() const { return related_; }
    bool buttonDown() const { return buttonDown_; }

private:
    Point stage_, local_;
    int delta_;
    DisplayObject* related_;
    bool buttonDown_;
};

// "focusIn" and "focusOut" (bubbling) with the other side of the change.
class FocusEvent : public Event {
public:
    static constexpr const char* FOCUS_IN = "focusIn";
    static constexpr const char* FOCUS_OUT = "focusOut";
    FocusEvent(const char* type, DisplayObject* related) : Event(type, true), related_(related) {}
    DisplayObject* relatedObject() const { return related_; }

private:
    DisplayObject* related_;
};

}  // namespace rt::vector
