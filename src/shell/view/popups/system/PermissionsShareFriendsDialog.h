#pragma once
// Explains, before the social network is asked for the publishing permission, why the
// game wants it (see PermissionsDialog).

#include <memory>

#include "engine/display/DialogOf.h"
#include "view/popups/system/PermissionsDialog.h"

class PermissionsShareFriendsDialog : public DialogOf<PermissionsShareFriendsDialog, PermissionsDialog> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.system::PermissionsShareFriendsDialog";

    explicit PermissionsShareFriendsDialog(bool flag, std::string qualifiedName = QUALIFIED_NAME)
        : DialogOf(flag, std::move(qualifiedName)) {}
};
