#include "view/gui/common/AnimationsPrimary.h"

#include "rt/core/StaticState.h"

namespace {
const rt::StaticState::Join joinReset{"AnimationsPrimary", &AnimationsPrimary::reset};
}  // namespace

AnimationsPrimary::AnimationsPrimary(bool flag) : EmptyUIContainerDisplayList(flag, QUALIFIED_NAME) {
    enableCommonSounds = false;
    if (dialogList) {
        dialogList->setMouseEnabled(false);
        dialogList->setMouseChildren(false);
    }
    container = dialogList;
}

void AnimationsPrimary::reset() { container.reset(); }
