#pragma once
// Explains, before the social network is asked for the friends permission, why the
// game wants it (see PermissionsDialog).

#include <memory>

#include "engine/display/DialogOf.h"
#include "view/popups/system/PermissionsDialog.h"

class PermissionsJoinFriendsDialog : public DialogOf<PermissionsJoinFriendsDialog, PermissionsDialog> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.system::PermissionsJoinFriendsDialog";

    explicit PermissionsJoinFriendsDialog(bool flag, std::string qualifiedName = QUALIFIED_NAME)
        : DialogOf(flag, std::move(qualifiedName)) {}
};
