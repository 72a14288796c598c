#pragma once
// The base of the scene manager's animators: a batch of (dialog, animation
// code) items played together, ended by one "FwEventType::SCENE_ANIMATIONS_COMPLETED"
// on the bus. This base only records the items and announces the end.

#include <memory>
#include <vector>

#include "engine/display/UIContainer.h"
#include "rt/vector/Bitmap.h"

class SceneAnimations : public std::enable_shared_from_this<SceneAnimations> {
public:
    struct Record {
        UIContainer::Ptr dialog;
        rt::vector::BitmapPtr snapshot;
        int code = 0;
    };

    virtual ~SceneAnimations() = default;

    virtual void addAnimation(const UIContainer::Ptr& dialog, int code);
    virtual void startAnimation() {}
    const std::vector<Record>& pending() const { return records_; }

protected:
    virtual void animate(const UIContainer::Ptr& dialog, const rt::vector::BitmapPtr& snapshot, int code);
    virtual void onAllAnimationsCompleted();

    std::vector<Record> records_;
};
