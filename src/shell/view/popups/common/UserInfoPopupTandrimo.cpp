#include "view/popups/common/UserInfoPopupTandrimo.h"

// The product's variant joins the class list here; ProductVariants chooses it.
static const LibraryClass::Join joinClass{UserInfoPopupTandrimo::QUALIFIED_NAME,
                                          &UIContainer::make<UserInfoPopupTandrimo>};

void UserInfoPopupTandrimo::onBuy(const std::string& currency) {
    if (!currentUser) return;
    sendFree(currency, false);
    closeOver();
}
