#pragma once
// A sprite whose only child is one animated skeleton of a registered name.
// Sprites are pooled by name: `dispose` resets the sprite and pushes it on
// its name's stack, `create` takes the last one pushed before making a new
// one. A pooled sprite stays usable; it keeps its old parent until it is
// placed somewhere else. Without a skeleton (the registry had none) the
// sprite shows nothing, plays nothing and is destroyed by `dispose`.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rt/scene/Sprite.h"
#include "rt/skeletal/SkeletonAnimation.h"

namespace rt {
class FrameClock;
}

class SkeletalSprite;
using SkeletalSpritePtr = std::shared_ptr<SkeletalSprite>;

class SkeletalSprite : public rt::Sprite {
public:
    static constexpr const char* DEFAULT_BONE = "root";

    explicit SkeletalSprite(const std::string& name);

    static SkeletalSpritePtr create(const std::string& name);
    // Purges every pool whose name holds "slot_" and a digit (the machines' skeletons).
    static void empty();

    const rt::skeletal::SkeletonAnimationPtr& skeleton() const { return skeleton_; }
    const rt::skeletal::SkeletonDataPtr& skeletonData() const { return data_; }

    // Plays on track 0 (no name: the first animation); onComplete runs at the
    // end of every pass. Throws "Animation not found: <name>" and changes nothing
    // for a name the skeleton does not hold.
    void playAnimation(const std::string& animationName, bool loop, std::function<void()> onComplete);
    // Off the frame clock, completion callbacks removed; the pose stays.
    void stop();
    void advanceTime(double time);
    void scaleBone(double scale, const std::string& boneName = DEFAULT_BONE);
    double getScaleBone(const std::string& boneName = DEFAULT_BONE) const;
    void setLoop(bool loop);

    // Back to the pool (see above).
    void dispose() override;

    // Pools, for tests and diagnostics.
    static size_t pooled(const std::string& name);
    static bool isPooled(const SkeletalSprite* sprite);
    // The clock skeletons play on: the current engine's.
    static rt::FrameClock* clock();
    static void reset();

private:
    void clean();
    void purge();

    rt::skeletal::SkeletonAnimationPtr skeleton_;
    rt::skeletal::SkeletonDataPtr data_;
};
