#pragma once
// One opacity tween of a clip, beginning on the next frame: from alphaFrom to
// alphaTo with a quadratic ease-out, the clip hidden while its opacity is 0.
// The end function gets the clip. A new object for every run.

#include <functional>

#include "rt/vector/DisplayObject.h"

class FadeIn {
public:
    using EndFunction = std::function<void(const rt::vector::DisplayObjectPtr& clip)>;

    void play(const rt::vector::DisplayObjectPtr& clip, EndFunction endFunction = nullptr, double duration = 0.4,
              double alphaFrom = 0, double alphaTo = 1);
};
