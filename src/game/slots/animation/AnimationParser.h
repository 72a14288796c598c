#pragma once
// The factory of animation wrappers. Fills the one shared AnimationData and
// builds the wrapper of its kind, placed in the container but not playing.

#include <string>

#include "slots/animation/AnimationData.h"
#include "slots/animation/skeletal/SkeletalAnimation.h"

class AnimationParser {
public:
    // On top of the container.
    static SkeletalAnimationPtr getSkeletal(const std::string& name, const std::string& animationName,
                                            const rt::SpritePtr& container, double scale = 1, bool touchable = false);
    // Null for a type other than "skeletal".
    static BaseAnimationPtr get(const AnimationData& data, const rt::SpritePtr& container, int index = -1);
};
