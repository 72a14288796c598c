/*
 * Each case first puts the snapshot at its starting state, then tweens it back to the place it had
 * on arrival. The dialog is shown before its snapshot is asked for.
 */
#include "engine/scene/AnimationsShowDL.h"

#include "rt/time/Easing.h"

bool AnimationsShowDL::knows(int code) const { return code == 0 || code == 1 || (code >= 6 && code <= 10); }

rt::vector::BitmapPtr AnimationsShowDL::prepareTween(const UIContainer::Ptr& dialog) {
    dialog->show();
    return castOverClip(dialog, true);
}

void AnimationsShowDL::atOnce(const UIContainer::Ptr& dialog) { dialog->show(); }

void AnimationsShowDL::animate(const UIContainer::Ptr& dialog, const rt::vector::BitmapPtr& cast, int code) {
    cast->setVisible(true);
    // Read before a case moves the cast, because these resting values are the targets of the
    // tweens.
    double x = cast->x(), y = cast->y(), h = cast->height();
    auto ease = &rt::Easing::quintOut;
    switch (code) {
        case 1:
            // Starts as a flat line through the middle: y 100 and height 40 begin at y 120 and
            // height 0, then grow back to 100 and 40.
            cast->setHeight(0);
            cast->setY(y + h / 2);
            return tweenSnapshot(dialog, cast, MOVE_SECONDS, {{"height", h}, {"y", y}}, ease);
        case 6: cast->setX(x - DISTANCE); return tweenSnapshot(dialog, cast, MOVE_SECONDS, {{"x", x}}, ease);
        case 7: cast->setX(x + DISTANCE); return tweenSnapshot(dialog, cast, MOVE_SECONDS, {{"x", x}}, ease);
        case 8: cast->setY(y - DISTANCE); return tweenSnapshot(dialog, cast, MOVE_SECONDS, {{"y", y}}, ease);
        case 9: cast->setY(y + DISTANCE); return tweenSnapshot(dialog, cast, MOVE_SECONDS, {{"y", y}}, ease);
        default:  // 10
            cast->setAlpha(0);
            return tweenSnapshot(dialog, cast, FADE_SECONDS, {{"alpha", 1}}, &rt::Easing::linear);
    }
}
