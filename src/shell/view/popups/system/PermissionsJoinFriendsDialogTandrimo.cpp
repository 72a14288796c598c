#include "view/popups/system/PermissionsJoinFriendsDialogTandrimo.h"

void PermissionsJoinFriendsDialogTandrimo::install() {
    UIContainer::registerClass(UIContainer::defineClass<PermissionsJoinFriendsDialogTandrimo>());
}
