#include "view/popups/promos/VipPromo.h"

#include "engine/managers/PopupManager.h"
#include "view/popups/promos/PromoClasses.h"

namespace {
const PromoClasses::Join joinClass{"VipPromo", [] { return promoInstanceOf<VipPromo>(); }};
}  // namespace

bool VipPromo::isConditionsFulfilled(const std::string&) { return true; }

void VipPromo::showPromo() {
    PopupManager::showPopup(DIALOG);
    EmptyPromo::showPromo();
}
