/*
 * Wraps one display object, mc_, and passes property reads and writes on to it while it exists. A
 * kind sets mc_ and then calls initialize, which scales and places it and stores the play flags.
 * onComplete tells listeners and may remove the wrapper, and dispose empties mc_, the mark that
 * the other methods test. The container is held weakly, so a wrapper does not keep it alive.
 */
#include "slots/animation/BaseAnimation.h"

#include <cmath>

#include "rt/time/NamedProperties.h"

// Without a display object only the container, name and flags are stored.
void BaseAnimation::initialize(const AnimationData& data, const rt::SpritePtr& container, int index) {
    container_ = container;
    if (mc_) {
        double s = data.scale;
        // A scale of 0 or NaN counts as not given and becomes 1.
        mc_->setScale(s == 0 || std::isnan(s) ? 1 : s);
        if (container) {
            // A negative index means on top of the container's other children.
            if (index < 0)
                container->addChild(mc_);
            else
                container->addChildAt(mc_, index);
        }
        mc_->setTouchable(data.touchable);
        // The animation takes touches as one unit, never through its parts.
        if (auto* s = dynamic_cast<rt::Sprite*>(mc_.get())) s->setTouchGroup(true);
    }
    animationName_ = data.animationName;
    loop_ = data.loop;
    selfDestroy_ = data.selfDestroy;
}

void BaseAnimation::onComplete() {
    // A listener may drop the last outside reference during the event; this one keeps the object
    // alive until selfDestroy_ has been read.
    auto keep = weak_from_this().lock();
    dispatchEventWith(COMPLETE);
    // Read after the event: a listener that disposed the wrapper has also cleared this flag, so
    // removal is not run twice.
    if (selfDestroy_) removeFromParent(true);
}

void BaseAnimation::setNewContainer(const rt::SpritePtr& container, int index) {
    container_ = container;
    // A wrapper that is not on display only remembers the new container; it is not added to it
    // here.
    if (!mc_ || !mc_->parent() || !container) return;
    if (index < 0)
        container->addChild(mc_);
    else
        container->addChildAt(mc_, index);
}

void BaseAnimation::alignPivot(const std::string& h, const std::string& v) {
    if (mc_) mc_->alignPivot(h, v);
}

rt::Sprite* BaseAnimation::parent() const { return mc_ ? mc_->parent() : nullptr; }

double BaseAnimation::x() const { return mc_ ? mc_->x() : 0; }
double BaseAnimation::y() const { return mc_ ? mc_->y() : 0; }
double BaseAnimation::rotation() const { return mc_ ? mc_->rotation() : 0; }
double BaseAnimation::width() const { return mc_ ? mc_->width() : 0; }
double BaseAnimation::height() const { return mc_ ? mc_->height() : 0; }
double BaseAnimation::alpha() const { return mc_ ? mc_->alpha() : 0; }
bool BaseAnimation::visible() const { return mc_ && mc_->visible(); }
rt::FilterPtr BaseAnimation::filter() const { return mc_ ? mc_->filter() : nullptr; }
// Reads the horizontal scale alone, so after different setScaleX and setScaleY values it tells
// nothing of the vertical one.
double BaseAnimation::scale() const { return mc_ ? mc_->scaleX() : 0; }

void BaseAnimation::setX(double v) {
    if (mc_) mc_->setX(v);
}
void BaseAnimation::setY(double v) {
    if (mc_) mc_->setY(v);
}
void BaseAnimation::setScaleX(double v) {
    if (mc_) mc_->setScaleX(v);
}
void BaseAnimation::setScaleY(double v) {
    if (mc_) mc_->setScaleY(v);
}
void BaseAnimation::setRotation(double v) {
    if (mc_) mc_->setRotation(v);
}
void BaseAnimation::setAlpha(double v) {
    if (mc_) mc_->setAlpha(v);
}
void BaseAnimation::setVisible(bool v) {
    if (mc_) mc_->setVisible(v);
}
void BaseAnimation::setFilter(rt::FilterPtr f) {
    if (mc_) mc_->setFilter(std::move(f));
}
void BaseAnimation::setWidth(double v) {
    if (mc_) mc_->setWidth(v);
}
void BaseAnimation::setHeight(double v) {
    if (mc_) mc_->setHeight(v);
}
void BaseAnimation::setScale(double v) {
    if (mc_) mc_->setScale(v);
}

void BaseAnimation::dispose() {
    if (!mc_) return;
    // mc_ is emptied before the object is disposed, so any call that comes back during disposal
    // already finds the wrapper disposed.
    auto mc = std::move(mc_);
    mc_.reset();
    mc->dispose();
    container_.reset();
    loop_ = false;
    selfDestroy_ = false;
    animationName_.clear();
}

void BaseAnimation::removeFromParent(bool dispose) {
    if (!mc_) return;
    mc_->removeFromParent();
    // The parameter hides the method of the same name, hence `this->`. The call is virtual, so a
    // kind's own dispose runs too.
    if (dispose) this->dispose();
}

bool BaseAnimation::tweenProperty(const std::string& name, Getter& get, Setter& set) {
    // One table serves all wrappers, and the object is bound per call. The entries point to
    // virtual methods, so "scale" reaches a kind's override, while "scaleX" and "scaleY" work on
    // the display object.
    static const rt::NamedProperties<BaseAnimation> properties{
        {"x", &BaseAnimation::x, &BaseAnimation::setX},
        {"y", &BaseAnimation::y, &BaseAnimation::setY},
        {"alpha", &BaseAnimation::alpha, &BaseAnimation::setAlpha},
        {"rotation", &BaseAnimation::rotation, &BaseAnimation::setRotation},
        {"width", &BaseAnimation::width, &BaseAnimation::setWidth},
        {"height", &BaseAnimation::height, &BaseAnimation::setHeight},
        {"scale", &BaseAnimation::scale, &BaseAnimation::setScale},
        {"scaleX", &BaseAnimation::displayScaleX, &BaseAnimation::setScaleX},
        {"scaleY", &BaseAnimation::displayScaleY, &BaseAnimation::setScaleY},
    };
    return properties.bind(*this, name, get, set);
}
