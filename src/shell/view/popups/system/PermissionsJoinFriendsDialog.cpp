#include "view/popups/system/PermissionsJoinFriendsDialog.h"

#include "engine/display/DialogClasses.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinDialog{PermissionsJoinFriendsDialog::QUALIFIED_NAME,
                                            &PermissionsJoinFriendsDialog::instance};
