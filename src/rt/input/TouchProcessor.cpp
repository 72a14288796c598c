/*
 * Each input call finds or adds its touch, lets update() write position, phase and target, then
 * lets process() send one TouchEvent to the nodes concerned. process() also settles the phases:
 * other touches become stationary before the event, and ended ones are dropped after it. The hover
 * fields remember the node last under the mouse between calls.
 */
#include "rt/input/TouchProcessor.h"

#include <algorithm>
#include <set>

#include "rt/input/TouchEvent.h"
#include "rt/scene/Stage.h"

namespace rt {

TouchPtr TouchProcessor::find(int id) const {
    for (auto& t : touches_)
        if (t->id() == id) return t;
    return nullptr;
}

bool TouchProcessor::isPressed(int id) const {
    auto t = find(id);
    return t && t->phase() != TouchPhase::Hover;
}

void TouchProcessor::update(const TouchPtr& t, TouchPhase phase, double x, double y) {
    t->prevX_ = t->x_;
    t->prevY_ = t->y_;
    t->x_ = x;
    t->y_ = y;
    t->phase_ = phase;
    // Moved and Ended skip the hit test, which is what keeps a press on its first node after the
    // pointer has left it.
    if (phase == TouchPhase::Began || phase == TouchPhase::Hover) {
        DisplayObject* hit = stage_.hitTest(stage_.globalToLocal(Point(x, y)));
        t->targetRaw_ = hit;
        // The weak pointer guards the raw one: once the node is destroyed, target() gives null
        // instead of a dangling pointer.
        t->target_ = hit ? hit->weak_from_this() : std::weak_ptr<DisplayObject>();
    }
}

TouchPtr TouchProcessor::add(int id, double x, double y) {
    auto t = std::make_shared<Touch>(id);
    // Placing the touch here makes the first update() see equal old and new positions, so its
    // first movement is zero.
    t->x_ = x, t->y_ = y;
    touches_.push_back(t);
    return t;
}

TouchPtr TouchProcessor::pressedOrHover(int id, double x, double y) {
    auto t = find(id);
    if (t && t->phase() != TouchPhase::Hover) return t;
    hover(x, y);
    return nullptr;
}

void TouchProcessor::begin(int id, double x, double y) {
    auto t = find(id);
    if (!t) t = add(id, x, y);
    update(t, TouchPhase::Began, x, y);
    process(t);
}

void TouchProcessor::move(int id, double x, double y) {
    auto t = pressedOrHover(id, x, y);
    if (!t || (t->x_ == x && t->y_ == y)) return;
    update(t, TouchPhase::Moved, x, y);
    process(t);
}

void TouchProcessor::end(int id, double x, double y) {
    auto t = pressedOrHover(id, x, y);
    if (!t) return;
    update(t, TouchPhase::Ended, x, y);
    process(t);
}

void TouchProcessor::hover(double x, double y) {
    auto t = find(MOUSE);
    if (t && t->phase() != TouchPhase::Hover) return;  // the mouse is pressed: moves are not hovers
    // A hover that has not moved is dropped only while it has a living target; otherwise the point
    // is hit tested again.
    if (!t)
        t = add(MOUSE, x, y);
    else if (t->x_ == x && t->y_ == y && t->target())
        return;
    update(t, TouchPhase::Hover, x, y);
    process(t);
}

void TouchProcessor::cancelAll() {
    // Works on a copy, since end() leads to process(), which erases from touches_.
    auto pressed = touches_;
    for (auto& t : pressed)
        if (t->phase() != TouchPhase::Hover) end(t->id(), t->x_, t->y_);
}

void TouchProcessor::process(const TouchPtr& changed) {
    // If finger 1 is down and finger 2 then lands, the event shows 1 as Stationary and 2 as Began.
    for (auto& t : touches_)
        if (t != changed && (t->phase_ == TouchPhase::Began || t->phase_ == TouchPhase::Moved))
            t->phase_ = TouchPhase::Stationary;

    // The nodes to tell: every touch's target, and the node a hover just left.
    std::vector<DisplayObject*> targets;
    // A listener may release the last other reference to a node still waiting in targets; these
    // locks keep it alive until the dispatch is over.
    std::vector<std::shared_ptr<const void>> holds;
    for (auto& t : touches_) {
        if (auto alive = t->target_.lock()) {
            targets.push_back(t->targetRaw_);
            holds.push_back(alive);
        }
    }
    if (changed->id() == MOUSE) {
        auto prev = hoverAlive_.lock();
        DisplayObject* now = changed->target();
        // The node left hears first, so what it undoes (the cursor) the node entered can set again.
        if (prev && hoverTarget_ && hoverTarget_ != now) {
            targets.insert(targets.begin(), hoverTarget_);
            holds.push_back(prev);
        }
        // Recorded before any listener runs, so a hover started from within one is compared with
        // the node just entered.
        hoverTarget_ = now;
        hoverAlive_ = changed->target_;
    }

    TouchEvent event(touches_, shift_, ctrl_);
    std::set<EventDispatcher*> told;
    for (DisplayObject* target : targets) {
        event.target_ = target;
        for (EventDispatcher* d = target; d; d = d->bubbleParent()) {
            // Chains meet at common ancestors: with touches on two siblings, the parent hears the
            // event once, on the first climb, and is passed over on the second.
            if (!told.insert(d).second) continue;
            d->invokeListeners(event);
            if (event.propagationStopped()) break;
        }
        if (event.immediatePropagationStopped()) break;
        // A plain stop ends only this target's climb, so the flag is cleared for the next one; an
        // immediate stop has already left the loop.
        event.stopsPropagation_ = false;
    }

    // An ended touch leaves; the mouse stays as a hover where it was released.
    for (auto it = touches_.begin(); it != touches_.end();) {
        if ((*it)->phase_ == TouchPhase::Ended) {
            if ((*it)->id() == MOUSE) {
                (*it)->phase_ = TouchPhase::Hover;
                ++it;
            } else {
                it = touches_.erase(it);
            }
        } else {
            ++it;
        }
    }
}

}  // namespace rt
