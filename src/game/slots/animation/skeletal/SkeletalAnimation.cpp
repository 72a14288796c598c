/*
 * Plays a SkeletalSprite on behalf of a wrapper. The sprite is held twice, as sprite_ for playing
 * and as the base's display object for placing, and both are released in dispose. Named plays go
 * through playNamed, which ties the sprite's completion callback to onComplete.
 */
#include "slots/animation/skeletal/SkeletalAnimation.h"

SkeletalAnimationPtr SkeletalAnimation::make(const AnimationData& data, const rt::SpritePtr& container, int index) {
    // The constructor is protected, so std::make_shared cannot reach it.
    SkeletalAnimationPtr a(new SkeletalAnimation());
    a->initialize(data, container, index);
    return a;
}

void SkeletalAnimation::initialize(const AnimationData& data, const rt::SpritePtr& container, int index) {
    // Comes before the base call, which scales and places the display object set here.
    sprite_ = SkeletalSprite::create(data.name);
    setMC(sprite_);
    BaseAnimation::initialize(data, container, index);
}

void SkeletalAnimation::playNamed(const std::string& name) {
    if (!sprite_) return;
    // Weak, because the wrapper owns the sprite that is given the callback; a strong pointer there
    // could keep both alive for good.
    std::weak_ptr<SkeletalAnimation> weak = std::static_pointer_cast<SkeletalAnimation>(shared_from_this());
    sprite_->playAnimation(name, loop_, [weak] {
        if (auto self = weak.lock()) self->onComplete();
    });
}

void SkeletalAnimation::play() { playNamed(animationName_); }

void SkeletalAnimation::playAnimationByName(const std::string& name, std::optional<rt::Value> loop) {
    if (!sprite_) return;
    // Stored before playNamed reads it, so it holds for this very play; a number such as 1 turns
    // looping off.
    if (loop) loop_ = loop->isBool() && loop->asBool();
    playNamed(name);
}

void SkeletalAnimation::stop() {
    if (!sprite_) return;
    sprite_->stop();
    advanceTime(0);
}

void SkeletalAnimation::advanceTime(double time) {
    if (sprite_) sprite_->advanceTime(time);
}

void SkeletalAnimation::playOnDelta(double delta, const std::string& state, bool loop) {
    if (!sprite_ || !sprite_->skeleton()) return;
    auto& sk = *sprite_->skeleton();
    sk.state().setAnimation(0, state, loop);
    sk.state().update(delta);
    // Order matters: apply poses the bones at the time just set, and the world transforms are
    // worked out from that pose.
    sk.state().apply(sk.skeleton());
    sk.skeleton().updateWorldTransform();
}

double SkeletalAnimation::scale() const { return sprite_ ? sprite_->getScaleBone() : 0; }

void SkeletalAnimation::setScale(double v) {
    if (sprite_) sprite_->scaleBone(v);
}

void SkeletalAnimation::setLoop(bool v) {
    if (!sprite_) return;
    sprite_->setLoop(v);
    loop_ = v;
}

void SkeletalAnimation::dispose() {
    if (!sprite_) return;
    // Released first, so play calls made while the base disposes the object stop at their sprite_
    // test.
    sprite_.reset();
    BaseAnimation::dispose();
}
