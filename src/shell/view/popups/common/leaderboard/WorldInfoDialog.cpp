#include "view/popups/common/leaderboard/WorldInfoDialog.h"

#include "engine/display/DialogClasses.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinDialog{WorldInfoDialog::QUALIFIED_NAME, &WorldInfoDialog::instance};
