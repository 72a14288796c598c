#pragma once
// The skeletal kind of animation wrapper: a pooled SkeletalSprite of a
// registered skeleton, played by animation name on track 0. "complete"
// comes at the end of every pass; a listener may remove and dispose the
// wrapper there and then. `scale` is the skeleton's "root" bone scale in the
// shared setup pose, not the sprite's display scale.

#include "slots/animation/BaseAnimation.h"
#include "slots/animation/skeletal/SkeletalSprite.h"

class SkeletalAnimation;
using SkeletalAnimationPtr = std::shared_ptr<SkeletalAnimation>;

class SkeletalAnimation : public BaseAnimation {
public:
    // Built through the factory (AnimationParser) or `make`.
    static SkeletalAnimationPtr make(const AnimationData& data, const rt::SpritePtr& container, int index = -1);

    void play() override;
    // A given loop value becomes the stored flag (not a boolean: false).
    void playAnimationByName(const std::string& name, std::optional<rt::Value> loop = std::nullopt) override;
    void stop() override;
    void advanceTime(double time);
    // Poses the skeleton `delta` seconds into the animation `state` without
    // putting it on the clock or registering a callback.
    void playOnDelta(double delta, const std::string& state, bool loop);

    double scale() const override;
    void setScale(double v) override;
    bool loop() const override { return loop_; }
    void setLoop(bool v) override;
    void dispose() override;

    const SkeletalSpritePtr& sprite() const { return sprite_; }

protected:
    SkeletalAnimation() = default;
    void initialize(const AnimationData& data, const rt::SpritePtr& container, int index) override;

private:
    void playNamed(const std::string& name);

    SkeletalSpritePtr sprite_;
};
