#pragma once
// One position tween of a clip, beginning on the next frame: from (xFrom,
// yFrom) to (xTo, yTo) with a quintic ease-in-out. The end function gets the clip.

#include "engine/effects/FadeIn.h"

class Move {
public:
    using EndFunction = FadeIn::EndFunction;

    void play(const rt::vector::DisplayObjectPtr& clip, EndFunction endFunction = nullptr, double duration = 0.4,
              double xFrom = 0, double xTo = 0, double yFrom = -20, double yTo = 0);
};
