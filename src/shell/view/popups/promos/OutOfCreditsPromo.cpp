/*
 * Queues the credits dialog by name, then runs the base promotion's step; its join must be
 * repeated after PromoClasses::reset, which drops it.
 */
#include "view/popups/promos/OutOfCreditsPromo.h"

#include "engine/managers/PopupManager.h"
#include "view/popups/promos/PromoClasses.h"

void OutOfCreditsPromo::join() {
    PromoClasses::join("OutOfCreditsPromo", [] { return promoInstanceOf<OutOfCreditsPromo>(); });
}

bool OutOfCreditsPromo::isConditionsFulfilled(const std::string&) { return true; }

void OutOfCreditsPromo::showPromo() {
    PopupManager::showPopup(DIALOG);
    EmptyPromo::showPromo();
}
