#include "view/gui/common/AnimationsPrimary.h"

#include "engine/display/DialogClasses.h"
#include "rt/core/StaticState.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinDialog{AnimationsPrimary::QUALIFIED_NAME,
                                            [] { return UIContainer::getInstance<AnimationsPrimary>(); }};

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
