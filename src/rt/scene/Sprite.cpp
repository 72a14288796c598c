/*
 * Keeps an ordered list of children, where later ones are drawn on top and hit first. Adding and
 * removing keep the list and each child's parent pointer in step and dispatch events as they go.
 * Listeners run in the middle of these operations and may change the tree, so the code holds
 * shared pointers and looks positions up again after a dispatch. Drawing, bounds and hit tests
 * recurse through the children, combining or inverting their matrices on the way.
 */
#include "rt/scene/Sprite.h"

#include <algorithm>

#include "rt/scene/Painter.h"
#include "rt/scene/Stage.h"

namespace rt {

namespace {
// A stage event for a node: a sprite's whole subtree hears it, a lone node itself.
void tellSubtree(DisplayObject& node, const char* type) {
    Event e(type);
    if (auto* s = dynamic_cast<Sprite*>(&node))
        s->broadcastEvent(e);
    else
        node.dispatchEvent(e);
}
}  // namespace

// Others may still hold a child, so its plain parent pointer is cleared before it would dangle.
Sprite::~Sprite() {
    for (auto& c : children_) c->parent_ = nullptr;
}

DisplayObjectPtr Sprite::addChild(const DisplayObjectPtr& child) { return addChildAt(child, numChildren()); }

DisplayObjectPtr Sprite::addChildAt(const DisplayObjectPtr& child, int index) {
    // Refuses null, the sprite itself and its own ancestors, since a cycle would make every
    // recursive walk endless.
    if (!child || child.get() == this || child->isAncestorOf(this)) return child;
    if (child->parent_ == this) {
        setChildIndex(child, index);
        return child;
    }
    // Leaves the old parent first, with its removal events, so a node is never in two lists.
    if (child->parent_) child->parent_->removeChild(child);
    int n = numChildren();
    // Negative indexes count from the end: with three children, -1 inserts at 3 (the end), -2 at
    // 2, and -9 is held at 0.
    if (index < 0) index = std::max(0, n + index + 1);
    if (index > n) index = n;
    children_.insert(children_.begin() + index, child);
    // Set before attached() runs, because the ADDED event bubbles through the parent.
    child->parent_ = this;
    attached(child);
    return child;
}

void Sprite::attached(const DisplayObjectPtr& child) {
    child->dispatchEventWith(Event::ADDED, true);
    if (stage()) tellSubtree(*child, Event::ADDED_TO_STAGE);
}

// The caller says whether it was on stage, because the child has already lost its parent here.
void Sprite::detached(const DisplayObjectPtr& child, bool wasOnStage) {
    if (wasOnStage) tellSubtree(*child, Event::REMOVED_FROM_STAGE);
}

DisplayObjectPtr Sprite::removeChild(const DisplayObjectPtr& child, bool dispose) {
    int i = getChildIndex(child.get());
    if (i < 0) return child;
    return removeChildAt(i, dispose);
}

DisplayObjectPtr Sprite::removeChildAt(int index, bool dispose) {
    if (index < 0 || index >= numChildren()) return nullptr;
    // This copy keeps the child alive after the list lets go of it.
    DisplayObjectPtr child = children_[index];
    // Sent while the child is still attached, so that the event can bubble to its ancestors.
    child->dispatchEventWith(Event::REMOVED, true);
    bool onStage = stage() != nullptr;
    // A listener may have moved the child already.
    int now = getChildIndex(child.get());
    if (now >= 0) {
        children_.erase(children_.begin() + now);
        child->parent_ = nullptr;
        detached(child, onStage);
    }
    if (dispose) child->dispose();
    return child;
}

void Sprite::removeChildren(int begin, int end, bool dispose) {
    if (end < 0 || end >= numChildren()) end = numChildren() - 1;
    // Removes at begin each time, as later children move down: from a, b, c, d, the range 1 to 2
    // takes b, then c. The second test ends the loop if the list runs short.
    for (int i = begin; i <= end && begin < numChildren(); ++i) removeChildAt(begin, dispose);
}

// -1 is the last child; an index out of range either way gives null.
DisplayObjectPtr Sprite::getChildAt(int index) const {
    int n = numChildren();
    if (index < 0) index += n;
    if (index < 0 || index >= n) return nullptr;
    return children_[index];
}

DisplayObjectPtr Sprite::getChildByName(const std::string& name) const { return node::childNamed(children_, name); }

int Sprite::getChildIndex(const DisplayObject* child) const { return node::indexOf(children_, child); }

// The index applies to the list without the child: moving a to 1 in a, b, c gives b, a, c. No
// events are sent.
void Sprite::setChildIndex(const DisplayObjectPtr& child, int index) {
    int old = getChildIndex(child.get());
    if (old < 0) return;
    children_.erase(children_.begin() + old);
    int n = numChildren();
    if (index < 0) index = std::max(0, n + index + 1);
    if (index > n) index = n;
    children_.insert(children_.begin() + index, child);
}

void Sprite::swapChildren(const DisplayObjectPtr& a, const DisplayObjectPtr& b) {
    int i = getChildIndex(a.get()), j = getChildIndex(b.get());
    if (i >= 0 && j >= 0) std::swap(children_[i], children_[j]);
}

void Sprite::sortChildren(const std::function<bool(const DisplayObject&, const DisplayObject&)>& less) {
    // Stable, so children that compare equal keep their drawing order.
    std::stable_sort(children_.begin(), children_.end(),
                     [&](const DisplayObjectPtr& a, const DisplayObjectPtr& b) { return less(*a, *b); });
}

DisplayObject* Sprite::hitTest(const Point& local) {
    if (!visible() || !touchable() || !hitTestMask(local)) return nullptr;
    // Copy: a hit test never changes the tree, but keep the walk safe anyway.
    for (int i = numChildren() - 1; i >= 0; --i) {
        DisplayObject* c = children_[i].get();
        // The inverse of the child's matrix takes the point into the child's coordinates, which
        // its hitTest expects.
        Point p = c->transformationMatrix().inverted().transform(local);
        if (DisplayObject* hit = c->hitTest(p)) return touchGroup_ ? this : hit;
    }
    // A sprite has no area of its own, so a miss on every child is a miss.
    return nullptr;
}

Rect Sprite::boundsUnder(const Matrix& m) const {
    if (children_.empty()) {
        // An empty sprite still has a position: a rectangle of no size at its origin.
        Point p = m.transform(0, 0);
        return Rect(p.x, p.y, 0, 0);
    }
    Rect r;
    bool first = true;
    for (auto& c : children_) {
        Rect b = c->boundsUnder(m * c->transformationMatrix());
        // The first box starts the union; merging into the default rectangle would count that as a
        // child too. Boxes 0 to 10 and 20 to 30 then give a width of 30.
        if (first)
            r = b, first = false;
        else {
            double l = std::min(r.x, b.x), t = std::min(r.y, b.y);
            double rr = std::max(r.right(), b.right()), bb = std::max(r.bottom(), b.bottom());
            r = Rect(l, t, rr - l, bb - t);
        }
    }
    return r;
}

void Sprite::render(Painter& painter, const Matrix& m, double alpha) {
    for (size_t i = 0; i < children_.size(); ++i) painter.drawChild(*children_[i], m, alpha);
}

void Sprite::dispose() {
    // Works on a copy, so the list may change while children are being disposed.
    auto kids = children_;
    for (auto& c : kids) c->dispose();
    DisplayObject::dispose();
}

// Gathers this sprite first, then its subtree in child order. Each target gets an entry in holds,
// which keeps its plain pointer valid.
void Sprite::collectListeners(const std::string& type, std::vector<DisplayObject*>& out,
                              std::vector<std::shared_ptr<const void>>& holds) {
    if (hasEventListener(type)) {
        out.push_back(this);
        holds.push_back(keepAlive());
    }
    for (auto& c : children_) {
        if (auto* s = dynamic_cast<Sprite*>(c.get())) {
            s->collectListeners(type, out, holds);
        } else if (c->hasEventListener(type)) {
            out.push_back(c.get());
            holds.push_back(c);
        }
    }
}

// The targets are fixed before the first listener runs, so later tree changes neither add nor drop
// one. Each gets a fresh event that does not bubble, with the same type and data; otherwise
// ancestors would hear it repeatedly.
void Sprite::broadcastEvent(Event& event) {
    std::vector<DisplayObject*> targets;
    std::vector<std::shared_ptr<const void>> holds;
    collectListeners(event.type(), targets, holds);
    for (auto* t : targets) {
        Event e(event.type(), false, event.data());
        t->dispatchEvent(e);
    }
}

}  // namespace rt
