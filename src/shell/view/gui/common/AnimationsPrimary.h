#pragma once
// An empty layer for short-lived animation objects (flying coins, counters,
// captions); its root is published as `container`. No pointer input.

#include <memory>

#include "engine/display/EmptyUIContainerDisplayList.h"
#include "engine/display/scene/SceneElement.h"

class AnimationsPrimary : public EmptyUIContainerDisplayList {
public:
    static constexpr const char* QUALIFIED_NAME = "view.gui.common::AnimationsPrimary";
    // The layer root, once the layer is made.
    static inline SceneElementPtr container;

    static std::shared_ptr<AnimationsPrimary> getInstance() { return UIContainer::getInstance<AnimationsPrimary>(); }

    explicit AnimationsPrimary(bool flag);

    bool interactive() const override { return false; }

    static void reset();
};
