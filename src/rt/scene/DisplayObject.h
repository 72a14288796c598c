#pragma once
// A node of the GPU display tree. Nodes are reference counted; a container
// owns its children and a child keeps a plain pointer to its parent.

#include <memory>
#include <string>

#include "rt/event/EventDispatcher.h"
#include "rt/geom/Matrix.h"
#include "rt/geom/NodeTransform.h"
#include "rt/geom/Rect.h"
#include "rt/render/BlendMode.h"
#include "rt/res/Texture.h"
#include "rt/time/DisplayNode.h"
#include "rt/time/Tweenable.h"

namespace rt {

class Sprite;
class Stage;
class Painter;
class FragmentFilter;
class DisplayObject;
using DisplayObjectPtr = std::shared_ptr<DisplayObject>;
using FilterPtr = std::shared_ptr<FragmentFilter>;

class DisplayObject : public EventDispatcher,
                      public Tweenable,
                      public NodeTransform<DisplayObject>,
                      public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject() = default;
    ~DisplayObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }

    double pivotX() const { return pivotX_; }
    double pivotY() const { return pivotY_; }
    void setPivotX(double v) { set(pivotX_, v); }
    void setPivotY(double v) { set(pivotY_, v); }
    // Radians, clockwise.
    void setRotation(double radians);
    // Pivot at "left"/"center"/"right" and "top"/"center"/"bottom" of the own bounds.
    void alignPivot(const std::string& horizontal = "center", const std::string& vertical = "center");

    double alpha() const { return alpha_; }
    void setAlpha(double a) { alpha_ = a < 0 ? 0 : (a > 1 ? 1 : a); }
    bool visible() const { return visible_; }
    virtual void setVisible(bool v) { visible_ = v; }
    // Whether the node and its subtree take touches.
    bool touchable() const { return touchable_; }
    void setTouchable(bool t) { touchable_ = t; }
    const std::string& blendMode() const { return blendMode_; }
    void setBlendMode(std::string m) { blendMode_ = std::move(m); }

    // Size of the bounds in the parent's coordinates; setting them scales.
    double width() const;
    double height() const;
    virtual void setWidth(double w);
    virtual void setHeight(double h);

    // A node (usually a Quad) whose bounds clip this node. Without a parent the
    // mask lies in this node's coordinates.
    const DisplayObjectPtr& mask() const { return mask_; }
    void setMask(DisplayObjectPtr m) { mask_ = std::move(m); }
    const FilterPtr& filter() const { return filter_; }
    void setFilter(FilterPtr f) { filter_ = std::move(f); }

    Sprite* parent() const { return parent_; }
    // The topmost ancestor (the stage when on stage).
    DisplayObject* root();
    Stage* stage();
    DisplayObjectPtr self() { return shared_from_this(); }
    void removeFromParent(bool dispose = false);

    const Matrix& transformationMatrix() const;
    // From this node's coordinates to targetSpace's (nullptr: the root's).
    Matrix getTransformationMatrix(const DisplayObject* targetSpace) const;
    // Bounds in targetSpace (this: own coordinates; nullptr: the root's).
    Rect getBounds(const DisplayObject* targetSpace) const;
    Point localToGlobal(const Point& p) const;
    Point globalToLocal(const Point& p) const;

    // The deepest touchable node under the point (in this node's coordinates).
    virtual DisplayObject* hitTest(const Point& local);
    bool hitTestMask(const Point& local) const;
    // Whether this node is the other or one of its ancestors.
    bool isAncestorOf(const DisplayObject* other) const;

    virtual void dispose();
    bool isDisposed() const { return disposed_; }

    // Bounds of the subtree after transform m (m maps own coordinates out).
    virtual Rect boundsUnder(const Matrix& m) const;
    // Draws own content; m maps own coordinates to target pixels.
    virtual void render(Painter& painter, const Matrix& m, double alpha) {}
    // "x", "y", "alpha", "scale", "scaleX", "scaleY", "rotation", "width",
    // "height", "pivotX", "pivotY" for tweens.
    bool tweenProperty(const std::string& name, Getter& get, Setter& set) override;
    bool isInside(const Tweenable* container) const override;
    std::function<void()> centrePin() override;

    // Off-screen copy of the filtered output, reused from frame to frame.
    std::shared_ptr<TextureData>& filterCache() { return filterCache_; }

protected:
    // Own content's rectangle (leaves).
    virtual Rect localBounds() const { return Rect(); }
    EventDispatcher* bubbleParent() const override;
    std::shared_ptr<const void> keepAlive() const override;
    void set(double& field, double v) {
        if (field != v) {
            field = v;
            matrixDirty_ = true;
        }
    }

private:
    friend class Sprite;
    friend class NodeTransform<DisplayObject>;
    std::string name_;
    double pivotX_ = 0, pivotY_ = 0;
    double alpha_ = 1;
    bool visible_ = true;
    bool touchable_ = true;
    bool disposed_ = false;
    std::string blendMode_ = BlendMode::AUTO;
    DisplayObjectPtr mask_;
    FilterPtr filter_;
    Sprite* parent_ = nullptr;
    mutable Matrix matrix_;
    mutable bool matrixDirty_ = true;
    std::shared_ptr<TextureData> filterCache_;
};

}  // namespace rt
