#pragma once
// Explains, before the social network is asked for the friends permission, why the
// game wants it (see PermissionsDialog).

#include <memory>

#include "view/popups/system/PermissionsDialog.h"

class PermissionsJoinFriendsDialog : public PermissionsDialog {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.system::PermissionsJoinFriendsDialog";

    static std::shared_ptr<PermissionsJoinFriendsDialog> getInstance() {
        return UIContainer::getInstance<PermissionsJoinFriendsDialog>();
    }
    using UIContainer::getInstance;

    explicit PermissionsJoinFriendsDialog(bool flag, std::string qualifiedName = QUALIFIED_NAME)
        : PermissionsDialog(flag, std::move(qualifiedName)) {}
};
