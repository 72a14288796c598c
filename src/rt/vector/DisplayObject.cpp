/*
 * Gives a display node its placement, visibility, clipping, colour and filters, and answers bounds
 * and hit tests from them. Setters store a value and raise the shared revision, mostly through
 * noteChange, which does so only where the change can show. The local matrix is rebuilt on demand
 * from position, scale and rotation, and conversions between nodes multiply these matrices up the
 * parent chain. Tweens reach the same state by name through tweenProperty, where brightness and
 * glow are views onto the colour transform and the filter list.
 */
#include "rt/vector/DisplayObject.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "rt/time/NamedProperties.h"
#include "rt/vector/Container.h"
#include "rt/vector/GlowFilter.h"
#include "rt/vector/Revision.h"
#include "rt/vector/Stage.h"

namespace rt::vector {

namespace {
uint64_t instanceCounter = 0;

// The glow filter that glow tweens drive: the first one without a distance.
std::shared_ptr<GlowFilter> firstGlow(const std::vector<FilterPtr>& filters) {
    for (const auto& f : filters)
        if (auto g = std::dynamic_pointer_cast<GlowFilter>(f); g && g->options().distance == 0) return g;
    return nullptr;
}

double glowValue(const DisplayObject& o, double GlowFilter::Options::*field) {
    auto g = firstGlow(o.filters());
    return g ? g->options().*field : 0.0;
}

// Without a glow the answer is NaN, so a missing colour can be told from a channel that is 0.
double glowChannel(const DisplayObject& o, int shift) {
    auto g = firstGlow(o.filters());
    return g ? static_cast<double>((g->options().color >> shift) & 0xff) : std::nan("");
}

// Filters are shared and fixed, so a change puts a new glow in the old one's place.
void changeGlow(DisplayObject& o, const std::function<void(GlowFilter::Options&)>& change) {
    auto filters = o.filters();
    GlowFilter::Options opts;
    // A new glow starts invisible, so setting one property does not make it appear with default
    // size and strength. The zeros also match what glowValue reports when there is no glow.
    opts.alpha = 0, opts.blurX = 0, opts.blurY = 0, opts.strength = 0;
    auto old = firstGlow(filters);
    if (old) opts = old->options();
    change(opts);
    auto made = std::make_shared<GlowFilter>(opts);
    bool placed = false;
    // Replacing by pointer keeps the order of the filters; a glow that was not there goes to the
    // end.
    for (auto& f : filters)
        if (old && f == old) f = made, placed = true;
    if (!placed) filters.push_back(made);
    o.setFilters(std::move(filters));
}

void setGlowChannel(DisplayObject& o, int shift, double v) {
    // Clamped before the cast, as a negative or large value would spill into other channels.
    // Setting green (shift 8) of 0x112233 to 300 gives 0x11ff33.
    auto c = static_cast<uint32_t>(std::clamp(std::lround(v), 0L, 255L));
    changeGlow(o, [&](GlowFilter::Options& g) { g.color = (g.color & ~(0xffu << shift)) | (c << shift); });
}

// Brings the rectangle's corner to the node's origin: with x = 50, content at 60 appears at 10.
Matrix scrollShift(const std::optional<Rect>& sr) { return sr ? Matrix::translation(-sr->x, -sr->y) : Matrix(); }

// Whether the drawn shape of a node or its children covers a point, whatever
// their visibility (a mask is drawn hidden and still clips).
bool shapeContains(const DisplayObject& o, const Point& local) {
    Point content = local;
    if (const auto& sr = o.scrollRect()) {
        // The window cuts off children too, so nothing outside it is searched.
        if (!Rect(0, 0, sr->width, sr->height).contains(local)) return false;
        content = Point(local.x + sr->x, local.y + sr->y);
    }
    if (o.hitContent(content)) return true;
    if (auto* c = dynamic_cast<const Container*>(&o))
        for (int i = 0; i < c->numChildren(); ++i) {
            const auto& ch = c->getChildAt(i);
            if (shapeContains(*ch, ch->matrix().inverted().transform(content))) return true;
        }
    return false;
}
}  // namespace

// Name and serial carry the same number only while name_ is declared before serial_, as members
// are initialised in order of declaration.
DisplayObject::DisplayObject() : name_("instance" + std::to_string(++instanceCounter)), serial_(instanceCounter) {}

const std::string& DisplayObject::className() const {
    // Filled on first use because kindName is virtual: during this constructor the derived
    // override would not be reached.
    if (className_.empty()) className_ = kindName();
    return className_;
}

void DisplayObject::set(double& field, double v) {
    if (field == v) return;
    field = v;
    matrixDirty_ = true;
    noteChange();
}

void DisplayObject::setRotation(double degrees) {
    // Brings the angle into -180..180: 270 becomes -90, -200 becomes 160, and 540 becomes 180.
    double r = std::fmod(degrees, 360.0);
    if (r > 180) r -= 360;
    if (r < -180) r += 360;
    set(rotation_, r);
}

void DisplayObject::setAlpha(double a) {
    if (alpha_ == a) return;
    alpha_ = a;
    noteChange();
}

// Once hidden, this node fails changesShow itself, so the parent is asked instead; otherwise
// hiding a shown node would go unnoticed.
void DisplayObject::setVisible(bool v) {
    if (visible_ == v) return;
    visible_ = v;
    // Its own flag is what changed: what counts is where it is.
    if (maskOf_ || !parent_ || parent_->changesShow()) bumpRevision();
}

bool DisplayObject::changesShow() const {
    // The mask test must precede the visibility test, since a hidden mask still shapes what is
    // drawn. Otherwise every node up to the top must be visible and the top must be a Stage.
    for (const DisplayObject* n = this;; n = n->parent_) {
        if (n->maskOf_) return true;
        if (!n->visible_) return false;
        if (!n->parent_) return dynamic_cast<const Stage*>(n) != nullptr;
    }
}

void DisplayObject::noteChange() const {
    if (changesShow()) bumpRevision();
}

// Without a parent the node's own transform still applies (a scaled graphic
// measured before it is placed).
double DisplayObject::width() const { return (parent_ ? getBounds(parent_) : boundsUnder(matrix())).width; }
double DisplayObject::height() const { return (parent_ ? getBounds(parent_) : boundsUnder(matrix())).height; }

// The size is measured without the node's own transform, so the scale is replaced, not multiplied:
// content 200 wide set to 50 gets scaleX 0.25 whatever it was before. Empty content has nothing to
// scale and would divide by zero.
void DisplayObject::setWidth(double w) {
    Rect own = boundsUnder(Matrix());
    if (own.width <= 0) return;
    setScaleX(w / own.width);
}

void DisplayObject::setHeight(double h) {
    Rect own = boundsUnder(Matrix());
    if (own.height <= 0) return;
    setScaleY(h / own.height);
}

const Matrix& DisplayObject::matrix() const {
    if (matrixDirty_) {
        double r = rotation_ * M_PI / 180, cs = std::cos(r), sn = std::sin(r);
        if (rotation_ == 0) cs = 1, sn = 0;
        // Scale acts first, then rotation, then position: with scaleX 2 and a rotation of 90, the
        // point (1, 0) lands at (0, 2) from the node's position.
        matrix_ = Matrix(scaleX_ * cs, scaleX_ * sn, -scaleY_ * sn, scaleY_ * cs, x_, y_);
        matrixDirty_ = false;
    }
    return matrix_;
}

void DisplayObject::setMatrix(const Matrix& m) {
    // Only position, scale and rotation are kept, as matrix() rebuilds from them; a skew in m is
    // not preserved.
    double sx = std::sqrt(m.a * m.a + m.b * m.b), sy = std::sqrt(m.c * m.c + m.d * m.d);
    // A mirror image is carried by scaleY. For a = -1, d = 1 this gives scaleX 1, scaleY -1 and
    // rotation 180, which rebuilds the same matrix.
    if (m.determinant() < 0) sy = -sy;
    x_ = m.tx, y_ = m.ty, scaleX_ = sx, scaleY_ = sy;
    rotation_ = (m.a == 0 && m.b == 0) ? 0 : std::atan2(m.b, m.a) * 180 / M_PI;
    matrixDirty_ = true;
    noteChange();
}

// Maps scrolled content to the outermost space, so this node's own scroll shift is included, as is
// that of each ancestor.
Matrix DisplayObject::concatenatedMatrix() const {
    Matrix m = matrix() * scrollShift(scrollRect_);
    for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->matrix() * scrollShift(p->scrollRect_) * m;
    return m;
}

Matrix DisplayObject::getTransformationMatrix(const DisplayObject* target) const {
    // Leaves out the node's own scroll shift, because boundsUnder places the scroll window at (0,
    // 0) of the unscrolled space.
    Matrix outer = parent_ ? parent_->concatenatedMatrix() * matrix() : matrix();
    if (!target) {
        DisplayObject* r = const_cast<DisplayObject*>(this)->root();
        if (r == this) return Matrix();
        return outer;
    }
    if (target == this) return Matrix();
    // Both sides meet in the outermost space, so the target may lie in any branch under the same
    // root.
    return target->concatenatedMatrix().inverted() * outer;
}

Rect DisplayObject::getBounds(const DisplayObject* target) const {
    return boundsUnder(getTransformationMatrix(target));
}

Point DisplayObject::localToGlobal(const Point& p) const { return concatenatedMatrix().transform(p); }
Point DisplayObject::globalToLocal(const Point& p) const { return concatenatedMatrix().inverted().transform(p); }

// The point is in the outermost space. Without shapeFlag the bounding rectangle decides; with it
// the point is taken into local space and tested against the drawn content, hidden nodes included.
bool DisplayObject::hitTestPoint(double sx, double sy, bool shapeFlag) const {
    if (!shapeFlag) {
        Rect b = boundsUnder(parent_ ? parent_->concatenatedMatrix() * matrix() : matrix());
        return b.contains(sx, sy);
    }
    Matrix outer = parent_ ? parent_->concatenatedMatrix() * matrix() : matrix();
    return shapeContains(*this, outer.inverted().transform(sx, sy));
}

void DisplayObject::setMask(DisplayObjectPtr m) {
    // The old link is cleared before the new one is set, so setting the same mask again leaves it
    // linked.
    if (mask_) mask_->maskOf_ = nullptr;
    mask_ = std::move(m);
    if (mask_) mask_->maskOf_ = this;
    // Masks are not drawn as themselves: one on the stage appears or goes whatever this node is.
    bumpRevision();
}

void DisplayObject::setScrollRect(std::optional<Rect> r) {
    scrollRect_ = std::move(r);
    noteChange();
}

void DisplayObject::setColorTransform(const ColorTransform& ct) {
    colorTransform_ = ct;
    noteChange();
}

void DisplayObject::setFilters(std::vector<FilterPtr> f) {
    filters_.clear();
    // Null entries are dropped here, so the stored list holds none.
    for (auto& x : f)
        if (x) filters_.push_back(std::move(x));
    noteChange();
}

void DisplayObject::setCacheAsBitmap(bool on) {
    if (cacheAsBitmap_ == on) return;
    cacheAsBitmap_ = on;
    noteChange();
}

DisplayObject* DisplayObject::root() { return node::root<DisplayObject>(this); }

Stage* DisplayObject::stage() { return dynamic_cast<Stage*>(root()); }

bool DisplayObject::isDescendantOf(const DisplayObject* ancestor) const {
    return node::hasAncestor<DisplayObject>(this, ancestor);
}

Rect DisplayObject::boundsUnder(const Matrix& m) const {
    // Only the size of the scroll rectangle counts: (50, 20, 100, 80) measures as (0, 0, 100, 80),
    // however large the content is.
    if (scrollRect_) return m.transformRect(Rect(0, 0, scrollRect_->width, scrollRect_->height));
    Rect c = contentBounds();
    if (c.width == 0 && c.height == 0) return Rect(m.tx, m.ty, 0, 0);
    return m.transformRect(c);
}

bool DisplayObject::insideClips(const Point& local) const {
    if (scrollRect_ && !Rect(0, 0, scrollRect_->width, scrollRect_->height).contains(local)) return false;
    if (mask_) {
        // The mask may sit elsewhere in the tree, so the point goes out through this node's
        // parents and back in through the mask's.
        Point global = (parent_ ? parent_->concatenatedMatrix() * matrix() : matrix()).transform(local);
        Matrix mm = mask_->parent() ? mask_->parent()->concatenatedMatrix() * mask_->matrix() : mask_->matrix();
        // hitDeep would not do here, since it turns away nodes that serve as masks.
        if (!shapeContains(*mask_, mm.inverted().transform(global))) return false;
    }
    return true;
}

DisplayObject* DisplayObject::hitDeep(const Point& local) {
    if (!visible_ || isMask() || !insideClips(local)) return nullptr;
    // The clips above are tested with the unscrolled point; only the content needs the shifted
    // one.
    Point content = scrollRect_ ? Point(local.x + scrollRect_->x, local.y + scrollRect_->y) : local;
    return hitContent(content) ? this : nullptr;
}

bool DisplayObject::tweenProperty(const std::string& n, Getter& get, Setter& set) {
    // Built once and shared by all nodes, which is why each entry takes the node as an argument. A
    // tween of "visible" from 1 to 0 keeps the node shown until the value reaches 0.
    static const NamedProperties<DisplayObject> properties(
        node::transformProperties<DisplayObject>(),
        {
            {"visible", [](DisplayObject& o) { return o.visible() ? 1.0 : 0.0; },
             [](DisplayObject& o, double v) { o.setVisible(v > 0); }},
            {"brightness", &DisplayObject::brightness, &DisplayObject::setBrightness},
            {"glowAlpha", [](DisplayObject& o) { return glowValue(o, &GlowFilter::Options::alpha); },
             [](DisplayObject& o, double v) { changeGlow(o, [v](GlowFilter::Options& g) { g.alpha = v; }); }},
            {"glowBlurX", [](DisplayObject& o) { return glowValue(o, &GlowFilter::Options::blurX); },
             [](DisplayObject& o, double v) { changeGlow(o, [v](GlowFilter::Options& g) { g.blurX = v; }); }},
            {"glowBlurY", [](DisplayObject& o) { return glowValue(o, &GlowFilter::Options::blurY); },
             [](DisplayObject& o, double v) { changeGlow(o, [v](GlowFilter::Options& g) { g.blurY = v; }); }},
            {"glowStrength", [](DisplayObject& o) { return glowValue(o, &GlowFilter::Options::strength); },
             [](DisplayObject& o, double v) { changeGlow(o, [v](GlowFilter::Options& g) { g.strength = v; }); }},
            {"glowRed", [](DisplayObject& o) { return glowChannel(o, 16); },
             [](DisplayObject& o, double v) { setGlowChannel(o, 16, v); }},
            {"glowGreen", [](DisplayObject& o) { return glowChannel(o, 8); },
             [](DisplayObject& o, double v) { setGlowChannel(o, 8, v); }},
            {"glowBlue", [](DisplayObject& o) { return glowChannel(o, 0); },
             [](DisplayObject& o, double v) { setGlowChannel(o, 0, v); }},
        });
    return properties.bind(*this, n, get, set);
}

// Reads back what setBrightness stored, with red standing for all three colour channels.
double DisplayObject::brightness() const {
    const auto& ct = colorTransform_;
    return ct.redOffset > 0 ? 1 + ct.redOffset / 255.0 : ct.redMultiplier;
}

void DisplayObject::setBrightness(double b) {
    ColorTransform ct = colorTransform_;
    // From 0 to 1 the colours scale up from black; from 1 to 2 they fade to white. A value of 1.5
    // gives multiplier 0.5 and offset 127.5, read back as 1 + 127.5 / 255 = 1.5. Beyond 2 it stays
    // white, and the alpha terms are kept.
    double m = b <= 1 ? std::max(0.0, b) : std::max(0.0, 2 - b);
    double off = b > 1 ? std::min(1.0, b - 1) * 255 : 0;
    ct.redMultiplier = ct.greenMultiplier = ct.blueMultiplier = m;
    ct.redOffset = ct.greenOffset = ct.blueOffset = off;
    setColorTransform(ct);
}

bool DisplayObject::isInside(const Tweenable* container) const { return node::isInside(*this, container); }

std::function<void()> DisplayObject::centrePin() { return node::centrePin(*this, &DisplayObject::matrix); }

EventDispatcher* DisplayObject::bubbleParent() const { return parent_; }

std::shared_ptr<const void> DisplayObject::keepAlive() const {
    // Locking a weak pointer yields null for a node that no shared_ptr owns, where
    // shared_from_this would throw.
    auto w = weak_from_this();
    return w.lock();
}

}  // namespace rt::vector
