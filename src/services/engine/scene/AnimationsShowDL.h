#pragma once
// Panels coming in: 0 at once, 1 growing from the middle, 6 to 9 sliding in
// from the left, right, top and bottom (0.5 s, quintic ease-out), 10 fading in
// (0.4 s, linear).

#include "engine/scene/AnimationsDL.h"

class AnimationsShowDL : public AnimationsDL {
protected:
    rt::vector::BitmapPtr prepareTween(const UIContainer::Ptr& dialog) override;
    void atOnce(const UIContainer::Ptr& dialog) override;
    void animate(const UIContainer::Ptr& dialog, const rt::vector::BitmapPtr& snapshot, int code) override;
    bool knows(int code) const override;
    const char* directionName() const override { return "AnimationsShowDL"; }
};
