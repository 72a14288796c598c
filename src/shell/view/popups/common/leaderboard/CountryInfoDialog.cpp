#include "view/popups/common/leaderboard/CountryInfoDialog.h"

#include "engine/display/DialogClasses.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinDialog{CountryInfoDialog::QUALIFIED_NAME, &CountryInfoDialog::instance};
