#include "view/popups/common/InviteFriendsTandrimo.h"

#include "engine/classes/Locale.h"
#include "engine/display/DialogArt.h"

void InviteFriendsTandrimo::updateDialog() {
    InviteFriends::updateDialog();
    DialogArt::applyText(part("txtWouldYouLike"), Locale::T("wouldYouLikeCreditsForFreind"));
}
