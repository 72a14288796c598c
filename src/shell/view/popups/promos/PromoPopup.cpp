/*
 * Prepares a promotion's window and hands it to the popup manager. Both show routes set the skin
 * and register the instance first, then differ only in the manager call, and start the timer last.
 * Hiding forgets the place the popup was opened from.
 */
#include "view/popups/promos/PromoPopup.h"

#include "engine/managers/PopupManager.h"
#include "model/common/ResourcesConfig.h"
#include "model/promos/PromoData.h"

PromoPopup::PromoPopup(bool flag, std::string qualifiedName)
    : PopupDisplayList(flag, std::move(qualifiedName)), _promoData(std::make_shared<PromoData>()) {
    rootFolder = "promos";
}

std::string PromoPopup::MOVIE_LIB_NAME() const { return ResourcesConfig::LIB_PROMOS; }

void PromoPopup::hide(bool fromPopupManager) {
    _placeFromPopupShowed.clear();
    PopupDisplayList::hide(fromPopupManager);
}

bool PromoPopup::isConditionsFulfilled(const std::string&) { return true; }

void PromoPopup::prepareShow() {
    setSKIN_MODIFIER(_promoData ? _promoData->getNextSkin() : std::string());
    // The manager's callback holds the popup weakly, so registering it does not keep it alive.
    std::weak_ptr<UIContainer> weak = weak_from_this();
    PopupManager::addPopup(qualifiedClassName(), [weak] { return weak.lock(); });
}

void PromoPopup::startTimedWindow() {
    // An interval of zero or less means no timed window, so no timer runs.
    if (_promoData && _promoData->active_interval > 0) _promoData->startTimer();
}

void PromoPopup::showPromoPopup() {
    prepareShow();
    PopupManager::showPopup(*this);
    startTimedWindow();
}

void PromoPopup::showPromo() {
    prepareShow();
    PopupManager::pushPopup(*this);
    startTimedWindow();
}
