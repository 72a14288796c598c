#pragma once
// The product's friends explainer adds nothing: it answers the shared instance.

#include "view/popups/system/PermissionsJoinFriendsDialog.h"

class PermissionsJoinFriendsDialogTandrimo : public PermissionsJoinFriendsDialog {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.system::PermissionsJoinFriendsDialogTandrimo";

    static std::shared_ptr<PermissionsJoinFriendsDialog> getInstance() {
        return PermissionsJoinFriendsDialog::getInstance();
    }

    explicit PermissionsJoinFriendsDialogTandrimo(bool flag) : PermissionsJoinFriendsDialog(flag, QUALIFIED_NAME) {}
};
