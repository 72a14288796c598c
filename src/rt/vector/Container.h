#pragma once
// A node with children, drawn in order (the last on top). Children added and
// removed hear "added"/"removed" (bubbling) and, on the stage,
// "addedToStage"/"removedFromStage" for the whole subtree.

#include <vector>

#include "rt/vector/InteractiveObject.h"

namespace rt::vector {

class Container : public InteractiveObject {
public:
    ~Container() override;

    int numChildren() const { return static_cast<int>(children_.size()); }
    const std::vector<DisplayObjectPtr>& children() const { return children_; }
    // Adds (or moves) the child on top; returns it.
    DisplayObjectPtr addChild(DisplayObjectPtr child);
    DisplayObjectPtr addChildAt(DisplayObjectPtr child, int index);
    // Null when the node is not a child.
    DisplayObjectPtr removeChild(const DisplayObject* child);
    DisplayObjectPtr removeChildAt(int index);
    void removeChildren();
    const DisplayObjectPtr& getChildAt(int index) const;
    // The first child of the name, or null.
    DisplayObjectPtr getChildByName(const std::string& name) const;
    // -1 when not a child.
    int getChildIndex(const DisplayObject* child) const;
    void setChildIndex(const DisplayObject* child, int index);
    bool contains(const DisplayObject* node) const { return node && node->isDescendantOf(this); }
    // Off: the children are no targets; a hit on any of them makes this node the target.
    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool on) { mouseChildren_ = on; }

    Rect boundsUnder(const Matrix& m) const override;
    DisplayObject* hitDeep(const Point& local) override;

protected:
    const char* kindName() const override { return "rt.vector::DisplayObjectContainer"; }

private:
    void attached(DisplayObject& child);

    std::vector<DisplayObjectPtr> children_;
    bool mouseChildren_ = true;
};

}  // namespace rt::vector
