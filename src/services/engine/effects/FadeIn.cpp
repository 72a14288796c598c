/*
 * Sets up the opacity tween inside a next-frame step, so play() itself leaves the clip as it is; a
 * caller that shows the clip at once sets its opacity first, as FwEffects::simpleFadeIn does.
 */
#include "engine/effects/FadeIn.h"

#include "engine/effects/TweenStep.h"
#include "rt/tween/Tweens.h"

void FadeIn::play(const rt::vector::DisplayObjectPtr& clip, EndFunction endFunction, double duration, double alphaFrom,
                  double alphaTo) {
    effects::onNextFrame(clip, [endFunction, duration, alphaFrom, alphaTo](const rt::vector::DisplayObjectPtr& c) {
        rt::tween::TweenVars from, to;
        from.autoAlpha(alphaFrom);
        to.autoAlpha(alphaTo).withEase(&rt::Easing::quadOut);
        to.onComplete = effects::ending(c, endFunction);
        rt::tween::Tweens::fromTo(c, duration, from, std::move(to));
    });
}
