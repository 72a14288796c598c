#pragma once
// Which animation each track plays and how far it is. An animation set on a
// track replaces the one before at once (no cross-fade). Dispatches "start"
// when an animation is set, "end" when it is replaced or cleared, and
// "complete" (data: the track) at the end of every pass of a looping
// animation and once at the end of one that does not loop. Listeners may
// clear the tracks or the listeners, or dispose the owner, from inside.

#include <memory>
#include <string>
#include <vector>

#include "rt/event/EventDispatcher.h"
#include "rt/skeletal/Animation.h"
#include "rt/skeletal/SkeletonData.h"

namespace rt::skeletal {

class Skeleton;

struct TrackEntry {
    std::shared_ptr<const Animation> animation;
    bool loop = false;
    double time = 0;         // seconds since the animation was set
    bool completed = false;  // a non-looping pass ended
};

class AnimationState : public EventDispatcher {
public:
    static constexpr const char* START = "start";
    static constexpr const char* END = "end";
    static constexpr const char* COMPLETE = "complete";
    // Passes reported for one update at most (a stall with a tiny animation).
    static constexpr int MAX_PASSES_PER_UPDATE = 1000;

    explicit AnimationState(SkeletonDataPtr data);

    // Throws std::runtime_error "Animation not found: <name>" and changes nothing
    // when the skeleton has no such animation.
    TrackEntry& setAnimation(int track, const std::string& name, bool loop);
    // The track's entry, or null.
    TrackEntry* current(int track);
    void clearTracks();

    void update(double seconds);
    // Poses the skeleton: the setup pose, then every track in order.
    void apply(Skeleton& skeleton) const;

private:
    SkeletonDataPtr data_;
    std::vector<std::unique_ptr<TrackEntry>> tracks_;
    uint64_t changes_ = 0;  // grows when tracks are set or cleared
};

}  // namespace rt::skeletal
