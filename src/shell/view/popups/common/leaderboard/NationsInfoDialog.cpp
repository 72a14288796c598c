#include "view/popups/common/leaderboard/NationsInfoDialog.h"

#include "engine/display/DialogClasses.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinDialog{NationsInfoDialog::QUALIFIED_NAME, &NationsInfoDialog::instance};
