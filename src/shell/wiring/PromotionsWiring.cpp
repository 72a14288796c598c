/*
 * Routes promo requests from the application, the spins, the lobby, the time bonuses and the
 * toasts to the one PromoManager. In the other direction PromoLinks gives the scheduler its way
 * out to the event center, the catalogue's flag and the money box. Filling the slots shows no
 * promo and starts no event center; that happens when a slot is called.
 */
#include "wiring/PromotionsWiring.h"

#include "ApplicationLinks.h"
#include "controller/messages/Notifications.h"
#include "engine/billing/DepositsList.h"
#include "engine/promo/PromoLinks.h"
#include "engine/promo/PromoManager.h"
#include "model/common/TimeBonusLinks.h"
#include "model/game/slots/SlotServices.h"
#include "model/promos/PromoData.h"
#include "slots/core/tasks/SpinServices.h"
#include "view/gui/lobby/LobbyLinks.h"
#include "view/gui/lobby/LobbyPanelLinks.h"
#include "view/gui/lobby/eventcenter/EventCenterBannersContainer.h"
#include "view/gui/lobby/eventcenter/EventCenterManager.h"
#include "view/gui/lobby/eventcenter/EventCenterViewDisplayList.h"
#include "view/gui/lobby/eventcenter/FactoryEventBanner.h"
#include "view/popups/common/InformationPopup.h"
#include "view/popups/common/MoneyBoxDialog.h"
#include "view/popups/promos/SocialPromos.h"
#include "view/popups/promos/VipOffers.h"

void PromotionsWiring::wire() {
    promoManager();
    eventCenter();
    offers();
    moneyBox();
}

void PromotionsWiring::promoManager() {
    auto& app = ApplicationLinks::get().promotions;
    app.initPromos = [] { PromoManager::initPromos(); };
    app.showNextPromo = [](const std::string& place) { PromoManager::showNextPromo(place); };
    app.showPromoPopup = [](const std::string& code) { PromoManager::showPromoPopup(code); };
    // The spin tasks get the result of showNextPromo back, while the application's, the lobby's
    // and the time bonuses' slots for the same call drop it. The place arrives as a view and is
    // copied into a string for the manager.
    SpinServices::get().showNextPromo = [](std::string_view place) {
        return PromoManager::showNextPromo(std::string(place));
    };
    SlotServices::get().setPromoPlace = [](std::string_view place) { PromoManager::setPlace(std::string(place)); };
    auto& lobby = LobbyLinks::get();
    lobby.showNextPromo = [](const std::string& place) { PromoManager::showNextPromo(place); };
    lobby.tryToShowPromosOnLogin = [] { PromoManager::tryToShowPromosOnLogin(); };
    auto& panels = LobbyPanelLinks::get();
    // Unlike showPromoPopup below, this call hands the manager's result back to the panel.
    panels.showPromo = [](const std::string& code) { return PromoManager::showPromo(code); };
    panels.showPromoPopup = [](const std::string& code) { PromoManager::showPromoPopup(code); };
    panels.isPromoCanShow = [](const std::string& code, const std::string& place) {
        return PromoManager::isPromoCanShow(code, place);
    };
    TimeBonusLinks::showNextPromo = [](std::string_view place) { PromoManager::showNextPromo(std::string(place)); };
    // The promo code is fixed here, so the toast can ask for coins without knowing any code.
    InformationPopup::showAskForCoins = [] { PromoManager::showPromoPopup("ask_for_coins"); };
    Notifications::setPromoAsCompleted = [](const std::string& code) { PromoManager::setPromoAsCompleted(code); };
    // PromoData holds the manager's function, so it gets the state at the time of the question and
    // not a list copied while wiring.
    PromoData::idInList = &PromoManager::isActiveById;
}

void PromotionsWiring::eventCenter() {
    auto& promo = PromoLinks::get();
    promo.eventCenterInit = [] { EventCenterManager::init(); };
    promo.eventCenterClear = [] { EventCenterManager::clear(); };
    promo.addEvent = [](const std::shared_ptr<EventBanner>& banner) { EventCenterManager::addEvent(banner); };
    promo.removeEvent = [](const std::shared_ptr<EventBanner>& banner) { EventCenterManager::removeEvent(banner); };
    // The first argument only matches the slot's signature; the banner is chosen from the promo
    // object alone.
    promo.getEventBanner = [](const std::string&, const std::shared_ptr<IPromo>& p) {
        return FactoryEventBanner::getEventBanner(p);
    };
    auto& lobby = LobbyLinks::get();
    // Each call makes a new view, owned by whoever keeps the returned pointer. The explicit return
    // type converts it to the base pointer the slot hands out.
    lobby.createEventCenterView = []() -> rt::vector::DisplayObjectPtr {
        return std::make_shared<EventCenterViewDisplayList>();
    };
    lobby.registerEventCenterView = &EventCenterBannersContainer::showView;
}

void PromotionsWiring::offers() {
    // The scheduler reads the catalogue's flag; its announcement comes on the bus.
    PromoLinks::get().depositsLoaded = [] { return DepositsList::loaded(); };
    // The offer is asked anew on each call, so the button must not expect an earlier answer to
    // hold.
    LobbyPanelLinks::get().lifeTimePromoCanShow = [] { return LifeTimePromo::getInstance()->canShow(); };
    // The menu buttons wait while the host page's like prompt is up.
    ApplicationLinks::get().promotions.likePromoVisible = [] { return LikePromo::getInstance()->isVisible(); };
}

void PromotionsWiring::moneyBox() {
    // The callback is moved into the money box dialog and no copy stays here. From then on the
    // dialog alone holds it, and this slot plays no part in calling it.
    PromoLinks::get().addMoneyBoxCompleteCallback = [](std::function<void(const PayResultPtr&)> cb) {
        MoneyBoxDialog::getInstance()->addCompleteCallback(std::move(cb));
    };
}
