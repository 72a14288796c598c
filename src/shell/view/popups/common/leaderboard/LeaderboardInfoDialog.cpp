#include "view/popups/common/leaderboard/LeaderboardInfoDialog.h"

#include "engine/display/DialogClasses.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinFriends{FriendsInfoDialog::QUALIFIED_NAME, &FriendsInfoDialog::instance};
static const DialogClasses::Join joinCountry{CountryInfoDialog::QUALIFIED_NAME, &CountryInfoDialog::instance};
static const DialogClasses::Join joinWorld{WorldInfoDialog::QUALIFIED_NAME, &WorldInfoDialog::instance};
static const DialogClasses::Join joinNations{NationsInfoDialog::QUALIFIED_NAME, &NationsInfoDialog::instance};
