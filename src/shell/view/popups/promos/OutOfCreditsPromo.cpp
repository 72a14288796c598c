#include "view/popups/promos/OutOfCreditsPromo.h"

#include "engine/managers/PopupManager.h"
#include "view/popups/promos/PromoClasses.h"

namespace {
const PromoClasses::Join joinClass{"OutOfCreditsPromo", [] { return promoInstanceOf<OutOfCreditsPromo>(); }};
}  // namespace

bool OutOfCreditsPromo::isConditionsFulfilled(const std::string&) { return true; }

void OutOfCreditsPromo::showPromo() {
    PopupManager::showPopup(DIALOG);
    EmptyPromo::showPromo();
}
