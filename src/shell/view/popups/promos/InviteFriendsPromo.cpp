/*
 * Runs the base class's showing first, then opens the shared invitation dialog, without waiting
 * here for an outcome.
 */
#include "view/popups/promos/InviteFriendsPromo.h"

#include "view/popups/common/InviteFriends.h"
#include "view/popups/promos/PromoClasses.h"

namespace {
const PromoClasses::Join joinClass{"InviteFriendsPromo", &promoInstanceOf<InviteFriendsPromo>};
}  // namespace

void InviteFriendsPromo::showPromo() {
    EmptyPromo::showPromo();
    InviteFriends::getInstance()->showAsPopup();
}
