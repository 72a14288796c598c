/*
 * Each code becomes a set of target values for tweenSnapshot, counted from where the snapshot
 * already stands. The dialog itself is hidden in finalizeTween, or straight away in atOnce.
 */
#include "engine/scene/AnimationsHideDL.h"

#include "rt/time/Easing.h"

bool AnimationsHideDL::knows(int code) const { return (code >= 0 && code <= 5) || code == 11; }

rt::vector::BitmapPtr AnimationsHideDL::prepareTween(const UIContainer::Ptr& dialog) {
    return castOverClip(dialog, false);
}

void AnimationsHideDL::atOnce(const UIContainer::Ptr& dialog) { dialog->hide(); }

void AnimationsHideDL::animate(const UIContainer::Ptr& dialog, const rt::vector::BitmapPtr& cast, int code) {
    double x = cast->x(), y = cast->y(), h = cast->height();
    auto ease = &rt::Easing::quintIn;
    switch (code) {
        // Moving y down by half the height keeps the middle still while the height falls: y 100
        // and height 40 end at y 120 and height 0.
        case 1: return tweenSnapshot(dialog, cast, MOVE_SECONDS, {{"height", 0}, {"y", y + h / 2}}, ease);
        case 2: return tweenSnapshot(dialog, cast, MOVE_SECONDS, {{"x", x - DISTANCE}}, ease);
        case 3: return tweenSnapshot(dialog, cast, MOVE_SECONDS, {{"x", x + DISTANCE}}, ease);
        case 4: return tweenSnapshot(dialog, cast, MOVE_SECONDS, {{"y", y - DISTANCE}}, ease);
        case 5: return tweenSnapshot(dialog, cast, MOVE_SECONDS, {{"y", y + DISTANCE}}, ease);
        default:  // 11
            cast->setAlpha(1);
            return tweenSnapshot(dialog, cast, FADE_SECONDS, {{"alpha", 0}}, &rt::Easing::linear);
    }
}

void AnimationsHideDL::finalizeTween(const UIContainer::Ptr& dialog) {
    // The base finishes its part before the dialog goes; a null dialog is passed on to the base
    // but not hidden.
    AnimationsDL::finalizeTween(dialog);
    if (dialog) dialog->hide();
}
