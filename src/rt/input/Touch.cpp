/*
 * Answers questions about touches relative to a node. Positions are converted when asked for, and
 * the TouchEvent lookups filter through isTouching(), which uses target(), so a touch whose node
 * is gone matches nothing.
 */
#include "rt/input/Touch.h"

#include "rt/input/TouchEvent.h"
#include "rt/scene/DisplayObject.h"

namespace rt {

Point Touch::getLocation(const DisplayObject* space) const {
    return space ? space->globalToLocal(Point(x_, y_)) : Point(x_, y_);
}

Point Touch::getPreviousLocation(const DisplayObject* space) const {
    return space ? space->globalToLocal(Point(prevX_, prevY_)) : Point(prevX_, prevY_);
}

// Both ends are converted through the node as it stands now, which leaves the difference in that
// node's units.
Point Touch::movement(const DisplayObject* space) const { return getLocation(space) - getPreviousLocation(space); }

bool Touch::isTouching(const DisplayObject* node) const {
    DisplayObject* t = target();
    return node && t && node->isAncestorOf(t);
}

// The result is borrowed from touches_, so it must not outlive the last TouchPtr to it.
Touch* TouchEvent::getTouch(const DisplayObject* node, std::optional<TouchPhase> phase) const {
    for (auto& t : touches_)
        if (t->isTouching(node) && (!phase || t->phase() == *phase)) return t.get();
    return nullptr;
}

std::vector<Touch*> TouchEvent::getTouches(const DisplayObject* node, std::optional<TouchPhase> phase) const {
    std::vector<Touch*> out;
    for (auto& t : touches_)
        if (t->isTouching(node) && (!phase || t->phase() == *phase)) out.push_back(t.get());
    return out;
}

}  // namespace rt
