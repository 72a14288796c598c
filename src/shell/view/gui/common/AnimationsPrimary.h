#pragma once
// The animation layer the counters draw their coins and captions into.

#include "view/gui/common/AnimationsLayer.h"

struct AnimationsPrimaryName {
    static constexpr const char* QUALIFIED_NAME = "view.gui.common::AnimationsPrimary";
};
using AnimationsPrimary = AnimationsLayer<AnimationsPrimaryName>;
