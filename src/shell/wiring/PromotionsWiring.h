#pragma once
// The promo scheduler and its neighbours: the scheduler behind the
// application, the spins, the machines' model, the lobby and its panels, the
// time bonuses and the toasts; the catalogue's flag; the lobby's event center;
// the offers the lobby's and the menu's buttons ask; the money box's callback.

class PromotionsWiring {
public:
    static void wire();
    // The seams that wait for the scheduler (ApplicationLinks::promotions,
    // SpinServices, SlotServices, LobbyLinks, LobbyPanelLinks, TimeBonusLinks,
    // InformationPopup, Notifications, PromoData).
    static void promoManager();
    // The scheduler's banners (PromoLinks) and the lobby's banner view (LobbyLinks).
    static void eventCenter();
    // The catalogue's flag (PromoLinks); the best-deal button's and the menu
    // buttons' questions to the offers (LobbyPanelLinks, ApplicationLinks::promotions).
    static void offers();
    // The money box's completion callback (PromoLinks).
    static void moneyBox();
};
