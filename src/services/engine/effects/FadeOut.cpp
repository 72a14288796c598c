/*
 * Runs FadeIn's tween unchanged; only the default arguments in the header differ.
 */
#include "engine/effects/FadeOut.h"

void FadeOut::play(const rt::vector::DisplayObjectPtr& clip, EndFunction endFunction, double duration, double alphaFrom,
                   double alphaTo) {
    FadeIn().play(clip, std::move(endFunction), duration, alphaFrom, alphaTo);
}
