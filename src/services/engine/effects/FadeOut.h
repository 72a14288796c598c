#pragma once
// FadeIn's counterpart: the same opacity tween with the defaults 1 to 0.

#include "engine/effects/FadeIn.h"

class FadeOut {
public:
    using EndFunction = FadeIn::EndFunction;

    void play(const rt::vector::DisplayObjectPtr& clip, EndFunction endFunction = nullptr, double duration = 0.4,
              double alphaFrom = 1, double alphaTo = 0);
};
