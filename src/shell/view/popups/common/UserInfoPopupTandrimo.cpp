#include "view/popups/common/UserInfoPopupTandrimo.h"

void UserInfoPopupTandrimo::onBuy(const std::string& currency) {
    if (!currentUser) return;
    sendFree(currency, false);
    closeOver();
}
