#include "view/popups/system/PermissionsShareFriendsDialog.h"

#include "engine/display/DialogClasses.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinDialog{PermissionsShareFriendsDialog::QUALIFIED_NAME,
                                            &PermissionsShareFriendsDialog::instance};
