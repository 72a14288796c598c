/*
 * Gives the nodes of the display tree their geometry: a local matrix from position, scale,
 * rotation and pivot, and from it bounds, sizes, conversions between nodes and hit tests. The
 * local matrix is cached and rebuilt when marked dirty. Conversions multiply the matrices up to
 * the root and, for another target, back down through an inverse. Bounds build on localBounds(),
 * and the tree walks are shared helpers in node.
 */
#include "rt/scene/DisplayObject.h"

#include <cmath>
#include <vector>

#include "rt/scene/Sprite.h"
#include "rt/scene/Stage.h"
#include "rt/time/NamedProperties.h"

namespace rt {

DisplayObject::~DisplayObject() = default;

void DisplayObject::setRotation(double radians) {
    // Kept within -pi..pi like the original tree, so tweens take the short way.
    while (radians < -M_PI) radians += 2 * M_PI;
    while (radians > M_PI) radians -= 2 * M_PI;
    set(rotation_, radians);
}

void DisplayObject::alignPivot(const std::string& horizontal, const std::string& vertical) {
    // Bounds in the object's own coordinates, which is where the pivot lives. Words other than the
    // four tested mean the centre. Position is not adjusted, so the picture shifts unless the
    // pivot was already there.
    Rect b = getBounds(this);
    double px = horizontal == "left" ? b.x : horizontal == "right" ? b.right() : b.x + b.width / 2;
    double py = vertical == "top" ? b.y : vertical == "bottom" ? b.bottom() : b.y + b.height / 2;
    setPivotX(px);
    setPivotY(py);
}

const Matrix& DisplayObject::transformationMatrix() const {
    if (matrixDirty_) {
        double c = std::cos(rotation_), s = std::sin(rotation_);
        if (rotation_ == 0) c = 1, s = 0;
        Matrix m(c * scaleX_, s * scaleX_, -s * scaleY_, c * scaleY_, x_, y_);
        // The translation is chosen so that the pivot lands on x, y. With x 100, pivotX 10, scale
        // 2 and no rotation, tx is 80, and local 10 maps to 10 * 2 + 80 = 100.
        m.tx = x_ - pivotX_ * m.a - pivotY_ * m.c;
        m.ty = y_ - pivotX_ * m.b - pivotY_ * m.d;
        matrix_ = m;
        matrixDirty_ = false;
    }
    return matrix_;
}

namespace {
// From o's coordinates to its root's own coordinates (the root's transform left out).
Matrix toRoot(const DisplayObject* o) {
    Matrix m;
    // Each parent's matrix goes on the left, so the node's own transform applies first. The loop
    // stops at the node without a parent, whose matrix is not used.
    for (const DisplayObject* n = o; n && n->parent(); n = n->parent()) m = n->transformationMatrix() * m;
    return m;
}
}  // namespace

// A null target means the root's coordinates. For another target the way leads up to the root and
// down again, so both nodes must be in the same tree for the result to mean anything.
Matrix DisplayObject::getTransformationMatrix(const DisplayObject* target) const {
    if (target == this) return Matrix();
    if (!target) return toRoot(this);
    return toRoot(target).inverted() * toRoot(this);
}

Rect DisplayObject::boundsUnder(const Matrix& m) const { return m.transformRect(localBounds()); }

Rect DisplayObject::getBounds(const DisplayObject* target) const {
    return boundsUnder(getTransformationMatrix(target));
}

double DisplayObject::width() const { return boundsUnder(transformationMatrix()).width; }
double DisplayObject::height() const { return boundsUnder(transformationMatrix()).height; }

void DisplayObject::setWidth(double w) {
    // Measured with horizontal scale 1 and no rotation, so the quotient is the new scale itself:
    // 50 points wide set to 100 gives scaleX 2, whatever it was before. An object without width
    // keeps its scale, which avoids dividing by zero.
    Rect own = boundsUnder(Matrix::scaling(1, scaleY_));
    if (own.width != 0) setScaleX(w / own.width);
}

void DisplayObject::setHeight(double h) {
    Rect own = boundsUnder(Matrix::scaling(scaleX_, 1));
    if (own.height != 0) setScaleY(h / own.height);
}

Point DisplayObject::localToGlobal(const Point& p) const { return getTransformationMatrix(nullptr).transform(p); }

Point DisplayObject::globalToLocal(const Point& p) const {
    return getTransformationMatrix(nullptr).inverted().transform(p);
}

DisplayObject* DisplayObject::root() { return node::root<DisplayObject>(this); }

// Null while the topmost node is not a Stage, as in a tree not yet added to one.
Stage* DisplayObject::stage() { return dynamic_cast<Stage*>(root()); }

// An object without a parent has nothing to leave, but a wish to dispose it is still carried out.
void DisplayObject::removeFromParent(bool dispose) {
    if (parent_)
        parent_->removeChild(self(), dispose);
    else if (dispose)
        this->dispose();
}

bool DisplayObject::hitTestMask(const Point& local) const {
    if (!mask_) return true;
    // A mask in the tree is placed by its ancestors; one without a parent is placed by its own
    // matrix, as if it were a child of this object.
    Matrix m = mask_->parent() ? mask_->getTransformationMatrix(this) : mask_->transformationMatrix();
    Point inMask = m.inverted().transform(local);
    // The point is tested in the mask's coordinates against its bounds, so a mask of another shape
    // counts as its rectangle here.
    return mask_->boundsUnder(Matrix()).contains(inMask);
}

DisplayObject* DisplayObject::hitTest(const Point& local) {
    // The mask is tested last, after the two cheap flags. Touchable off makes the object invisible
    // to touches while it is still drawn.
    if (!visible_ || !touchable_ || !hitTestMask(local)) return nullptr;
    return localBounds().contains(local) ? this : nullptr;
}

bool DisplayObject::isAncestorOf(const DisplayObject* other) const { return node::hasAncestor(other, this); }

void DisplayObject::dispose() {
    disposed_ = true;
    removeEventListeners();
    filterCache_.reset();
}

bool DisplayObject::tweenProperty(const std::string& name, Getter& get, Setter& set) {
    // One table serves every call and is built at the first; it adds the pivot to the transform
    // properties that node supplies.
    static const NamedProperties<DisplayObject> properties(
        node::transformProperties<DisplayObject>(), {{"pivotX", &DisplayObject::pivotX, &DisplayObject::setPivotX},
                                                     {"pivotY", &DisplayObject::pivotY, &DisplayObject::setPivotY}});
    return properties.bind(*this, name, get, set);
}

EventDispatcher* DisplayObject::bubbleParent() const { return parent_; }

std::shared_ptr<const void> DisplayObject::keepAlive() const {
    // A node made on the stack or during its own construction has no owner yet.
    return weak_from_this().lock();
}

bool DisplayObject::isInside(const Tweenable* container) const { return node::isInside(*this, container); }

std::function<void()> DisplayObject::centrePin() {
    return node::centrePin(*this, &DisplayObject::transformationMatrix);
}

}  // namespace rt
