/*
 * Opens a clip by tweening scaleY with the three-piece curve below while y moves along with it;
 * closes it by tweening the opacity alone. The curve runs a little past 1 before it returns, so an
 * opening clip overshoots its height briefly.
 */
#include "engine/effects/DefaultMessageAnimation.h"

#include "engine/effects/TweenStep.h"
#include "engine/effects/Zoom.h"
#include "rt/tween/Tweens.h"

double DefaultMessageAnimation::defMessageEase(double t) {
    struct Third {
        double start, control, end;
    };
    static constexpr Third thirds[] = {{0, 0.645, 0.892}, {0.892, 1.139, 0.988}, {0.988, 0.837, 1}};
    // Written as a negation so that NaN gives 0 too.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    int i = t < 1.0 / 3 ? 0 : t < 2.0 / 3 ? 1 : 2;
    double u = t * 3 - i;
    const Third& q = thirds[i];
    // At t = 0.5, i = 1 and u = 0.5: 0.223 + 0.5695 + 0.247 = 1.0395, past the end value.
    return (1 - u) * (1 - u) * q.start + 2 * u * (1 - u) * q.control + u * u * q.end;
}

void DefaultMessageAnimation::play(const rt::vector::DisplayObjectPtr& clip, EndFunction endFunction, double duration) {
    bool opening = isFadeIn_;
    if (opening) rt::Easing::registerEasing(EASE_NAME, &DefaultMessageAnimation::defMessageEase);
    effects::onNextFrame(clip, [=](const rt::vector::DisplayObjectPtr& c) {
        rt::tween::TweenVars to;
        to.overwrite = rt::tween::Overwrite::All;
        to.onComplete = effects::ending(c, endFunction);
        if (opening) {
            rt::Rect b = c->getBounds(c.get());
            double localY = b.y + b.height / 2;
            double scaleTo = c->scaleY();
            double centreY = c->y() + localY * scaleTo;
            Zoom::scaleAboutCentre(*c, c->scaleX(), 0.6 * scaleTo);
            to.scaleY(scaleTo).withEase(rt::Easing::find(EASE_NAME));
            std::weak_ptr<rt::vector::DisplayObject> weak = c;
            // Scaling works from the clip's origin, so y must follow to hold the centre: with
            // localY 50, scaleTo 1 and y 0 the centre is 50, and at scale 0.6 y becomes 20.
            to.onUpdate = [weak, localY, centreY] {
                if (auto o = weak.lock()) o->setY(centreY - localY * o->scaleY());
            };
        } else {
            to.alpha(0).withEase([](double t) { return rt::Easing::elasticInOut(t, 1, 0.45); });
        }
        rt::tween::Tweens::to(c, duration, std::move(to));
    });
}
