#include "view/popups/common/InviteFriendsTandrimo.h"

#include "engine/classes/Locale.h"

void InviteFriendsTandrimo::updateDialog() {
    InviteFriends::updateDialog();
    friendart::setText(part("txtWouldYouLike"), Locale::T("wouldYouLikeCreditsForFreind"));
}
