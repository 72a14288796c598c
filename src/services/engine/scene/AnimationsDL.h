#pragma once
// An animator of display-list panels that moves a picture of each panel (a
// bitmap child "cast" of the panel's element, drawn from its clip at twice the
// resolution) instead of the panel itself; the clip is hidden meanwhile. A
// batch with a moving item starts on the next frame, one without runs at once;
// the batch ends when every item has finished, then the pictures are freed and
// the clips shown again.
//
// A code the direction does not know is logged and the item done at once as
// code 0, so such a batch still ends.

#include <string>

#include "engine/scene/SceneAnimations.h"

class AnimationsDL : public SceneAnimations {
public:
    static constexpr const char* CAST_NAME = "cast";
    static constexpr double MOVE_SECONDS = 0.5;
    static constexpr double FADE_SECONDS = 0.4;
    static constexpr double DISTANCE = 300;

    int finishedTweensCount = 0;
    bool hasAnimation = false;
    std::vector<UIContainer::Ptr> tweenDialogs;

    void addAnimation(const UIContainer::Ptr& dialog, int code) override;
    void startAnimation() override;

    // The panel's picture, made from its clip and put over it (null without a clip).
    static rt::vector::BitmapPtr snapshotOf(UIContainer& dialog);

protected:
    virtual rt::vector::BitmapPtr prepareTween(const UIContainer::Ptr& dialog) = 0;
    // The panel's picture in its clip's place (the clip hidden, the picture's
    // tweens ended, the picture hidden too when `castHidden`); null without a clip.
    static rt::vector::BitmapPtr castOverClip(const UIContainer::Ptr& dialog, bool castHidden);
    virtual void finalizeTween(const UIContainer::Ptr& dialog);
    // An item of code 0: the panel put in its end state at once.
    virtual void atOnce(const UIContainer::Ptr& dialog) = 0;
    virtual bool knows(int code) const = 0;
    virtual const char* directionName() const = 0;
    void onTweenCompleted(const UIContainer::Ptr& dialog);
    void onAllAnimationsCompleted() override;
    // A tween of the picture that replaces its others and finishes the item.
    void tweenSnapshot(const UIContainer::Ptr& dialog, const rt::vector::BitmapPtr& snapshot, double seconds,
                       std::vector<std::pair<std::string, double>> to, double (*ease)(double));

private:
    void runBatch();
};
