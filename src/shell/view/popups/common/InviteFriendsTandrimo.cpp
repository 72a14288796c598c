#include "view/popups/common/InviteFriendsTandrimo.h"

#include "engine/classes/Locale.h"
#include "engine/display/DialogArt.h"

// The product's variant joins the class list here; ProductVariants chooses it.
static const LibraryClass::Join joinClass{InviteFriendsTandrimo::QUALIFIED_NAME,
                                          &UIContainer::make<InviteFriendsTandrimo>};

void InviteFriendsTandrimo::updateDialog() {
    InviteFriends::updateDialog();
    DialogArt::applyText(part("txtWouldYouLike"), Locale::T("wouldYouLikeCreditsForFreind"));
}
