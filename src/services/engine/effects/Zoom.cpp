/*
 * Scales clips about the centre of their bounds, either at once or as a tween. Both ways take the
 * centre before the scale changes, then recompute the position from it after each change.
 */
#include "engine/effects/Zoom.h"

#include "engine/effects/TweenStep.h"
#include "rt/tween/Tweens.h"

namespace {

// The centre of the clip's own bounds, in its own and in its parent's coordinates.
struct Centre {
    rt::Point local, parent;
};

Centre centreOf(const rt::vector::DisplayObject& clip) {
    rt::Rect b = clip.getBounds(&clip);
    rt::Point local{b.x + b.width / 2, b.y + b.height / 2};
    return {local, {clip.x() + local.x * clip.scaleX(), clip.y() + local.y * clip.scaleY()}};
}

// Inverse of centreOf. With a local centre of 25 and a parent centre of 125, scale 1 gives x = 100
// and scale 0.01 gives x = 124.75.
void placeAbout(rt::vector::DisplayObject& clip, const Centre& c) {
    clip.setPosition(c.parent.x - c.local.x * clip.scaleX(), c.parent.y - c.local.y * clip.scaleY());
}

}  // namespace

void Zoom::scaleAboutCentre(rt::vector::DisplayObject& clip, double scaleX, double scaleY) {
    Centre c = centreOf(clip);
    clip.setScaleX(scaleX);
    clip.setScaleY(scaleY);
    placeAbout(clip, c);
}

void Zoom::play(const rt::vector::DisplayObjectPtr& clip, EndFunction endFunction, double duration, double scaleXFrom,
                double scaleXTo, double scaleYFrom, double scaleYTo) {
    effects::onNextFrame(clip, [=](const rt::vector::DisplayObjectPtr& c) {
        c->setVisible(true);
        Centre centre = centreOf(*c);
        c->setScaleX(scaleXFrom);
        c->setScaleY(scaleYFrom);
        placeAbout(*c, centre);
        rt::tween::TweenVars to;
        to.scaleX(scaleXTo).scaleY(scaleYTo).withEase(&rt::Easing::circInOut);
        std::weak_ptr<rt::vector::DisplayObject> weak = c;
        // The one centre taken before the start scale serves every update, so rounding does not
        // add up. The weak pointer keeps this callback from holding the clip alive.
        to.onUpdate = [weak, centre] {
            if (auto o = weak.lock()) placeAbout(*o, centre);
        };
        to.onComplete = effects::ending(c, endFunction);
        rt::tween::Tweens::to(c, duration, std::move(to));
    });
}
