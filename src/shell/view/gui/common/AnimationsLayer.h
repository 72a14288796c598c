#pragma once
// An empty layer for short-lived animation objects (flying coins, counters,
// captions); its root is published as `container`. No pointer input. Each
// layer is its own class, named by `Name::QUALIFIED_NAME`, so each has its
// own instance and its own root.

#include <memory>

#include "engine/display/EmptyUIContainerDisplayList.h"
#include "engine/display/scene/SceneElement.h"

template <class Name>
class AnimationsLayer : public EmptyUIContainerDisplayList {
public:
    static constexpr const char* QUALIFIED_NAME = Name::QUALIFIED_NAME;
    // The layer root, once the layer is made.
    static inline SceneElementPtr container;

    static std::shared_ptr<AnimationsLayer> getInstance() { return UIContainer::getInstance<AnimationsLayer>(); }

    explicit AnimationsLayer(bool flag) : EmptyUIContainerDisplayList(flag, QUALIFIED_NAME) {
        enableCommonSounds = false;
        if (dialogList) {
            dialogList->setMouseEnabled(false);
            dialogList->setMouseChildren(false);
        }
        container = dialogList;
    }

    bool interactive() const override { return false; }

    static void reset() { container.reset(); }
};
