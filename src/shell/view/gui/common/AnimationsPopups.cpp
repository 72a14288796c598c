#include "view/gui/common/AnimationsPopups.h"

#include "engine/display/DialogClasses.h"
#include "rt/core/StaticState.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinDialog{AnimationsPopups::QUALIFIED_NAME,
                                            [] { return UIContainer::getInstance<AnimationsPopups>(); }};

namespace {
const rt::StaticState::Join joinReset{"AnimationsPopups", &AnimationsPopups::reset};
}  // namespace
