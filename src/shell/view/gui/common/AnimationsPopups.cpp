#include "view/gui/common/AnimationsPopups.h"

#include "rt/core/StaticState.h"

namespace {
const rt::StaticState::Join joinReset{"AnimationsPopups", &AnimationsPopups::reset};
}  // namespace

AnimationsPopups::AnimationsPopups(bool flag) : EmptyUIContainerDisplayList(flag, QUALIFIED_NAME) {
    enableCommonSounds = false;
    if (dialogList) {
        dialogList->setMouseEnabled(false);
        dialogList->setMouseChildren(false);
    }
    container = dialogList;
}

void AnimationsPopups::reset() { container.reset(); }
