#include "view/popups/system/PermissionsJoinFriendsDialogTandrimo.h"

// The product's variant joins the class list here; ProductVariants chooses it.
static const LibraryClass::Join joinClass{PermissionsJoinFriendsDialogTandrimo::QUALIFIED_NAME,
                                          &UIContainer::make<PermissionsJoinFriendsDialogTandrimo>};
