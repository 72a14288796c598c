#pragma once
// One scale tween of a clip about the centre of its bounds, beginning on the
// next frame with a circular ease-in-out; the clip is made visible when it
// begins. The end function gets the clip.

#include "engine/effects/FadeIn.h"

class Zoom {
public:
    using EndFunction = FadeIn::EndFunction;

    void play(const rt::vector::DisplayObjectPtr& clip, EndFunction endFunction = nullptr, double duration = 0.4,
              double scaleXFrom = 0.01, double scaleXTo = 1, double scaleYFrom = 0.01, double scaleYTo = 1);

    // Sets the clip's scale so that the centre of its bounds stays where it is.
    static void scaleAboutCentre(rt::vector::DisplayObject& clip, double scaleX, double scaleY);
};
