/*
 * Keeps an ordered list of children in step with each child's pointer back to its parent, and
 * measures and hit-tests the subtree through that list. Adding links the child first and then
 * sends the events; removing sends them first, while the child can still reach its ancestors.
 * Listeners run in the middle of both and may change the tree, so positions and parents are looked
 * up again afterwards.
 */
#include "rt/vector/Container.h"

#include <algorithm>

#include "rt/vector/Revision.h"
#include "rt/vector/Stage.h"

namespace rt::vector {

namespace {
// The node is held and its child list copied, so listeners can drop or reorder nodes without
// breaking the loop. A node hears the event before its children.
void broadcast(DisplayObject& node, const char* type) {
    auto keep = node.self();
    node.dispatchEventWith(type);
    if (auto* c = dynamic_cast<Container*>(&node)) {
        auto kids = c->children();
        for (auto& k : kids) broadcast(*k, type);
    }
}
}  // namespace

// Children are shared and may outlive this node, so their raw parent pointer is cleared.
Container::~Container() {
    for (auto& c : children_) c->parent_ = nullptr;
}

DisplayObjectPtr Container::addChild(DisplayObjectPtr child) {
    return addChildAt(std::move(child), numChildren() - (child && child->parent_ == this ? 1 : 0));
}

DisplayObjectPtr Container::addChildAt(DisplayObjectPtr child, int index) {
    // Taking in an ancestor would close a loop of parents, and walks up the tree would never end.
    if (!child || child.get() == this || isDescendantOf(child.get())) return nullptr;
    if (child->parent_ == this) {
        // A move within the same parent sends no added or removed events.
        setChildIndex(child.get(), index);
        return child;
    }
    if (child->parent_) child->parent_->removeChild(child.get());
    // Clamped only now, since listeners to the removal above may have changed this list.
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, child);
    child->parent_ = this;
    noteChange();
    attached(*child);
    return child;
}

void Container::attached(DisplayObject& child) {
    auto keep = child.self();
    child.dispatchEventWith(Event::ADDED, true);
    // A listener to ADDED may have taken the child away again, so its parent is checked once more.
    if (child.stage() && child.parent_ == this) broadcast(child, Event::ADDED_TO_STAGE);
}

DisplayObjectPtr Container::removeChild(const DisplayObject* child) {
    int i = getChildIndex(child);
    return i < 0 ? nullptr : removeChildAt(i);
}

DisplayObjectPtr Container::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) return nullptr;
    DisplayObjectPtr child = children_[index];
    child->dispatchEventWith(Event::REMOVED, true);
    if (child->stage()) broadcast(*child, Event::REMOVED_FROM_STAGE);
    // A listener may have moved it meanwhile.
    int now = getChildIndex(child.get());
    if (now >= 0) {
        children_.erase(children_.begin() + now);
        child->parent_ = nullptr;
        noteChange();
    }
    if (auto* s = dynamic_cast<Stage*>(root())) s->forget(child.get());
    return child;
}

void Container::removeChildren() {
    while (!children_.empty()) removeChildAt(numChildren() - 1);
}

const DisplayObjectPtr& Container::getChildAt(int index) const {
    // Lets a bad index return a reference that stays valid.
    static const DisplayObjectPtr none;
    return index >= 0 && index < numChildren() ? children_[index] : none;
}

DisplayObjectPtr Container::getChildByName(const std::string& name) const { return node::childNamed(children_, name); }

int Container::getChildIndex(const DisplayObject* child) const { return node::indexOf(children_, child); }

void Container::setChildIndex(const DisplayObject* child, int index) {
    int i = getChildIndex(child);
    if (i < 0) return;
    // The index is the final place, counted without the moved child: A of A, B, C, D moved to 2
    // gives B, C, A, D.
    index = std::clamp(index, 0, numChildren() - 1);
    if (i == index) return;
    DisplayObjectPtr c = children_[i];
    children_.erase(children_.begin() + i);
    children_.insert(children_.begin() + index, c);
    noteChange();
}

Rect Container::boundsUnder(const Matrix& m) const {
    if (scrollRect()) return DisplayObject::boundsUnder(m);
    Rect r;
    bool any = false;
    Rect own = contentBounds();
    if (!(own.width == 0 && own.height == 0)) r = m.transformRect(own), any = true;
    for (const auto& c : children_) {
        if (c->isMask()) continue;
        Rect b = c->boundsUnder(m * c->matrix());
        // Empty children report a zero-size rectangle at their position, which would stretch the
        // union if it were counted.
        if (b.width == 0 && b.height == 0) continue;
        r = any ? r.united(b) : b;
        any = true;
    }
    return any ? r : Rect(m.tx, m.ty, 0, 0);
}

DisplayObject* Container::hitDeep(const Point& local) {
    if (!visible() || isMask() || !insideClips(local)) return nullptr;
    Point content = scrollRect() ? Point(local.x + scrollRect()->x, local.y + scrollRect()->y) : local;
    // Last to first, so the child drawn on top wins; this node's own content lies behind them all.
    for (int i = numChildren() - 1; i >= 0; --i) {
        auto& c = children_[i];
        if (DisplayObject* h = c->hitDeep(c->matrix().inverted().transform(content))) return h;
    }
    return hitContent(content) ? this : nullptr;
}

}  // namespace rt::vector
