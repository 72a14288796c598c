/*
 * Gives windowless promotions their record, their remembered place and a timer start on show.
 */
#include "view/popups/promos/EmptyPromo.h"

#include "model/promos/PromoData.h"

// Starts with an empty record, so _promoData is not null before setPromoData.
EmptyPromo::EmptyPromo(bool flag, std::string qualifiedName)
    : EmptyUIContainerDisplayList(flag, std::move(qualifiedName)), _promoData(std::make_shared<PromoData>()) {}

void EmptyPromo::hide(bool fromPopupManager) {
    _placeFromPopupShowed.clear();
    EmptyUIContainerDisplayList::hide(fromPopupManager);
}

void EmptyPromo::showPromo() {
    if (_promoData && _promoData->active_interval > 0) _promoData->startTimer();
}
