/*
 * Keeps one static record that `get` sets back to defaults and hands out by reference, so values
 * filled in through an earlier reference are lost.
 */
#include "slots/animation/AnimationData.h"

#include "rt/core/StaticState.h"

namespace {
AnimationData& shared() {
    static AnimationData d;
    return d;
}
}  // namespace

static const rt::StaticState::Join joinReset{"AnimationData", &AnimationData::reset};

AnimationData& AnimationData::get() {
    AnimationData& d = shared();
    d = AnimationData();
    return d;
}

void AnimationData::reset() { shared() = AnimationData(); }
