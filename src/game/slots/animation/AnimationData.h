#pragma once
// The parameter record the animation factory fills; one shared instance,
// reset by every `get`. Wrappers copy what they need while constructed.

#include <string>

class AnimationData {
public:
    static constexpr const char* SKELETAL = "skeletal";

    std::string type;           // "skeletal" selects a SkeletalAnimation
    std::string name;           // skeleton name
    std::string animationName;  // empty: the skeleton's first animation
    bool loop = true;
    double scale = 1;
    bool touchable = false;
    bool selfDestroy = false;

    static AnimationData& get();
    static void reset();
};
