#pragma once
// A node of the vector display list, drawn above the GPU tree. Nodes are
// reference counted; a container owns its children and a child keeps a plain
// pointer to its parent. Rotation is in degrees, as artwork gives it.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rt/event/EventDispatcher.h"
#include "rt/filter/FragmentFilter.h"
#include "rt/geom/Matrix.h"
#include "rt/geom/NodeTransform.h"
#include "rt/time/DisplayNode.h"
#include "rt/time/Tweenable.h"
#include "rt/vector/ColorTransform.h"

namespace rt::library {
class ArtworkLibrary;
}

namespace rt::vector {

class Container;
class Stage;
class VectorPainter;
class DisplayObject;
using DisplayObjectPtr = std::shared_ptr<DisplayObject>;
using FilterPtr = std::shared_ptr<FragmentFilter>;

// The one factory for nodes: make<Sprite>(), make<Bitmap>(data).
using rt::make;

class DisplayObject : public EventDispatcher,
                      public Tweenable,
                      public NodeTransform<DisplayObject>,
                      public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject();
    ~DisplayObject() override = default;

    // "instance" + a number until named.
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    // The qualified class name: the library symbol it was made from, else the kind.
    const std::string& className() const;
    void setClassName(std::string n) { className_ = std::move(n); }
    // The artwork library the node was made from (null for nodes made in code).
    std::shared_ptr<library::ArtworkLibrary> library() const { return library_.lock(); }
    void setLibrary(const std::shared_ptr<library::ArtworkLibrary>& l) { library_ = l; }

    void setRotation(double degrees);
    double alpha() const { return alpha_; }
    void setAlpha(double a);
    bool visible() const { return visible_; }
    void setVisible(bool v);

    // Size of the bounds in the parent's coordinates; setting them scales.
    double width() const;
    double height() const;
    virtual void setWidth(double w);
    virtual void setHeight(double h);

    const Matrix& matrix() const;
    // Takes position, scale and rotation from a matrix (skew is dropped).
    void setMatrix(const Matrix& m);
    // From own coordinates to the root's (the stage's when on stage).
    Matrix concatenatedMatrix() const;
    Matrix getTransformationMatrix(const DisplayObject* targetSpace) const;
    Rect getBounds(const DisplayObject* targetSpace) const;
    Point localToGlobal(const Point& p) const;
    Point globalToLocal(const Point& p) const;
    // The point (stage coordinates) against the bounds, or the drawn shape with shapeFlag.
    bool hitTestPoint(double stageX, double stageY, bool shapeFlag = false) const;

    // A node whose drawn shape (its alpha when both cache as bitmap) clips this one.
    const DisplayObjectPtr& mask() const { return mask_; }
    void setMask(DisplayObjectPtr m);
    bool isMask() const { return maskOf_ != nullptr; }
    // A window into own coordinates: content outside is cut and the rest moved by -x, -y.
    const std::optional<Rect>& scrollRect() const { return scrollRect_; }
    void setScrollRect(std::optional<Rect> r);
    const ColorTransform& colorTransform() const { return colorTransform_; }
    void setColorTransform(const ColorTransform& ct);
    const std::vector<FilterPtr>& filters() const { return filters_; }
    void setFilters(std::vector<FilterPtr> f);
    bool cacheAsBitmap() const { return cacheAsBitmap_ || !filters_.empty(); }
    void setCacheAsBitmap(bool on);
    const std::optional<Matrix>& cacheAsBitmapMatrix() const { return cacheMatrix_; }
    void setCacheAsBitmapMatrix(std::optional<Matrix> m) { cacheMatrix_ = std::move(m); }

    Container* parent() const { return parent_; }
    DisplayObject* root();
    Stage* stage();
    DisplayObjectPtr self() { return shared_from_this(); }
    bool isDescendantOf(const DisplayObject* ancestor) const;

    // Drawing and hits of the node's own content, in own coordinates.
    virtual Rect contentBounds() const { return Rect(); }
    virtual bool hitContent(const Point&) const { return false; }
    virtual void renderContent(VectorPainter&, const Matrix&, const ColorTransform&) {}
    // Moves whenever what renderContent draws changes (beside the matrix and colour handed in).
    virtual uint64_t drawStamp() const { return 0; }
    // Unique among the nodes made in this run (addresses are reused).
    uint64_t serial() const { return serial_; }
    // Bounds of own content and children through m.
    virtual Rect boundsUnder(const Matrix& m) const;
    // The deepest node drawn under the point (own coordinates), masks and scroll rectangles honoured.
    virtual DisplayObject* hitDeep(const Point& local);
    virtual bool isInteractive() const { return false; }
    // Whether a local point lies inside the mask and the scroll rectangle.
    bool insideClips(const Point& local) const;

    // "x", "y", "alpha", "scale", "scaleX", "scaleY", "rotation", "width", "height", "visible";
    // "brightness" (the colour transform: 0 black, 1 as drawn, 2 white); the
    // first glow filter's "glowAlpha", "glowBlurX", "glowBlurY", "glowStrength"
    // and colour "glowRed", "glowGreen", "glowBlue" (0..255; without a glow
    // they read as not a number, so a tween starts them at its end).
    bool tweenProperty(const std::string& name, Getter& get, Setter& set) override;
    bool isInside(const Tweenable* container) const override;
    std::function<void()> centrePin() override;
    // The brightness of the colour transform as the property above reads it.
    double brightness() const;
    void setBrightness(double b);

protected:
    EventDispatcher* bubbleParent() const override;
    std::shared_ptr<const void> keepAlive() const override;
    virtual const char* kindName() const { return "rt.vector::DisplayObject"; }
    void set(double& field, double v);
    // Moves the stage's picture counter when a change of this node can show:
    // the node is on a stage with all its ancestors visible, or it is (part of)
    // a mask. A node off the list shows its changes when it is added, which
    // counts itself.
    void noteChange() const;
    bool changesShow() const;

private:
    friend class Container;
    friend class NodeTransform<DisplayObject>;
    std::string name_;
    uint64_t serial_;
    mutable std::string className_;
    std::weak_ptr<library::ArtworkLibrary> library_;
    double alpha_ = 1;
    bool visible_ = true;
    bool cacheAsBitmap_ = false;
    DisplayObjectPtr mask_;
    DisplayObject* maskOf_ = nullptr;
    std::optional<Rect> scrollRect_;
    ColorTransform colorTransform_;
    std::vector<FilterPtr> filters_;
    std::optional<Matrix> cacheMatrix_;
    Container* parent_ = nullptr;
    mutable Matrix matrix_;
    mutable bool matrixDirty_ = true;
};

}  // namespace rt::vector
