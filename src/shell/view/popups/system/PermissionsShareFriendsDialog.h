#pragma once
// Explains, before the social network is asked for the publishing permission, why the
// game wants it (see PermissionsDialog).

#include <memory>

#include "view/popups/system/PermissionsDialog.h"

class PermissionsShareFriendsDialog : public PermissionsDialog {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.system::PermissionsShareFriendsDialog";

    static std::shared_ptr<PermissionsShareFriendsDialog> getInstance() {
        return UIContainer::getInstance<PermissionsShareFriendsDialog>();
    }
    using UIContainer::getInstance;

    explicit PermissionsShareFriendsDialog(bool flag, std::string qualifiedName = QUALIFIED_NAME)
        : PermissionsDialog(flag, std::move(qualifiedName)) {}
};
