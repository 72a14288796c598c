#include "view/gui/common/AnimationsPrimary.h"

#include "engine/display/DialogClasses.h"
#include "rt/core/StaticState.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinDialog{AnimationsPrimary::QUALIFIED_NAME,
                                            [] { return UIContainer::getInstance<AnimationsPrimary>(); }};

namespace {
const rt::StaticState::Join joinReset{"AnimationsPrimary", &AnimationsPrimary::reset};
}  // namespace
