#pragma once
// "touch": every current touch, bubbling from each touched node up.

#include <optional>
#include <vector>

#include "rt/event/Event.h"
#include "rt/input/Touch.h"

namespace rt {

class TouchEvent : public Event {
public:
    static constexpr const char* TOUCH = "touch";

    TouchEvent(std::vector<TouchPtr> touches, bool shift = false, bool ctrl = false)
        : Event(TOUCH, true), touches_(std::move(touches)), shift_(shift), ctrl_(ctrl) {}

    const std::vector<TouchPtr>& touches() const { return touches_; }
    // The first touch on the node (or below it), optionally of one phase.
    Touch* getTouch(const DisplayObject* node, std::optional<TouchPhase> phase = std::nullopt) const;
    std::vector<Touch*> getTouches(const DisplayObject* node, std::optional<TouchPhase> phase = std::nullopt) const;
    bool interactsWith(const DisplayObject* node) const { return getTouch(node) != nullptr; }
    bool shiftKey() const { return shift_; }
    bool ctrlKey() const { return ctrl_; }

private:
    std::vector<TouchPtr> touches_;
    bool shift_, ctrl_;
};

}  // namespace rt
