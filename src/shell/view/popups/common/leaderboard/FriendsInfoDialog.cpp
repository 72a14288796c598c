#include "view/popups/common/leaderboard/FriendsInfoDialog.h"

#include "engine/display/DialogClasses.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinDialog{FriendsInfoDialog::QUALIFIED_NAME, &FriendsInfoDialog::instance};
