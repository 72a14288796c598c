#pragma once
// Panels going: 0 at once, 1 shrinking to the middle, 2 to 5 sliding out to
// the left, right, top and bottom (0.5 s, quintic ease-in), 11 fading out
// (0.4 s, linear); each panel is hidden when the batch ends.

#include "engine/scene/AnimationsDL.h"

class AnimationsHideDL : public AnimationsDL {
protected:
    rt::vector::BitmapPtr prepareTween(const UIContainer::Ptr& dialog) override;
    void atOnce(const UIContainer::Ptr& dialog) override;
    void animate(const UIContainer::Ptr& dialog, const rt::vector::BitmapPtr& snapshot, int code) override;
    void finalizeTween(const UIContainer::Ptr& dialog) override;
    bool knows(int code) const override;
    const char* directionName() const override { return "AnimationsHideDL"; }
};
