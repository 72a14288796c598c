/*
 * Tweens both coordinates together in a next-frame step, so a caller that wants to keep one passes
 * its current value as both ends, as the vertical slides in FwEffects do with x.
 */
#include "engine/effects/Move.h"

#include "engine/effects/TweenStep.h"
#include "rt/tween/Tweens.h"

void Move::play(const rt::vector::DisplayObjectPtr& clip, EndFunction endFunction, double duration, double xFrom,
                double xTo, double yFrom, double yTo) {
    effects::onNextFrame(clip, [=](const rt::vector::DisplayObjectPtr& c) {
        rt::tween::TweenVars from, to;
        from.x(xFrom).y(yFrom);
        to.x(xTo).y(yTo).withEase(&rt::Easing::quintInOut);
        to.onComplete = effects::ending(c, endFunction);
        rt::tween::Tweens::fromTo(c, duration, from, std::move(to));
    });
}
