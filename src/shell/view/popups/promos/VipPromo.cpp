/*
 * Asks PopupManager for the VIP dialog by class name, then runs the base step; it is eligible at
 * every place.
 */
#include "view/popups/promos/VipPromo.h"

#include "engine/managers/PopupManager.h"
#include "view/popups/promos/PromoClasses.h"

void VipPromo::join() {
    PromoClasses::join("VipPromo", [] { return promoInstanceOf<VipPromo>(); });
}

bool VipPromo::isConditionsFulfilled(const std::string&) { return true; }

void VipPromo::showPromo() {
    PopupManager::showPopup(DIALOG);
    EmptyPromo::showPromo();
}
