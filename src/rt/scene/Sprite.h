#pragma once
// The container node: children drawn in order, the last on top.

#include <functional>
#include <vector>

#include "rt/scene/DisplayObject.h"

namespace rt {

class Sprite;
using SpritePtr = std::shared_ptr<Sprite>;

class Sprite : public DisplayObject {
public:
    Sprite() = default;
    ~Sprite() override;

    int numChildren() const { return static_cast<int>(children_.size()); }
    const std::vector<DisplayObjectPtr>& children() const { return children_; }

    // Adding a child that has a parent moves it. Returns the child.
    DisplayObjectPtr addChild(const DisplayObjectPtr& child);
    // An index past the end appends; a negative one counts from the end.
    DisplayObjectPtr addChildAt(const DisplayObjectPtr& child, int index);
    DisplayObjectPtr removeChild(const DisplayObjectPtr& child, bool dispose = false);
    DisplayObjectPtr removeChildAt(int index, bool dispose = false);
    // Children from begin to end inclusive (-1: the last).
    void removeChildren(int begin = 0, int end = -1, bool dispose = false);

    // A negative index counts from the end; out of range gives null.
    DisplayObjectPtr getChildAt(int index) const;
    // The first direct child with the name, or null.
    DisplayObjectPtr getChildByName(const std::string& name) const;
    int getChildIndex(const DisplayObject* child) const;
    void setChildIndex(const DisplayObjectPtr& child, int index);
    void swapChildren(const DisplayObjectPtr& a, const DisplayObjectPtr& b);
    // Stable: children that compare equal keep their order of arrival.
    void sortChildren(const std::function<bool(const DisplayObject&, const DisplayObject&)>& less);
    bool contains(const DisplayObject* node) const { return isAncestorOf(node); }

    // Children are not separate touch targets; a hit on any gives this sprite.
    bool touchGroup() const { return touchGroup_; }
    void setTouchGroup(bool g) { touchGroup_ = g; }

    DisplayObject* hitTest(const Point& local) override;
    Rect boundsUnder(const Matrix& m) const override;
    void render(Painter& painter, const Matrix& m, double alpha) override;
    // Disposes every child too.
    void dispose() override;

    // Sends the event to every node of the subtree that listens (collected first).
    void broadcastEvent(Event& event);

private:
    void collectListeners(const std::string& type, std::vector<DisplayObject*>& out,
                          std::vector<std::shared_ptr<const void>>& holds);
    void attached(const DisplayObjectPtr& child);
    void detached(const DisplayObjectPtr& child, bool wasOnStage);

    std::vector<DisplayObjectPtr> children_;
    bool touchGroup_ = false;
};

}  // namespace rt
