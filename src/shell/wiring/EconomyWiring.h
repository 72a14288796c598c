#pragma once
// The economy: the catalogue and the billing service (BillingLinks, the web
// payments' boxes), the offer wall (ApplicationLinks::webPayments,
// BonusDialogsLinks), the purchase controller's dialogs and offers
// (EconomyLinks) and the cashier's openers.

class EconomyWiring {
public:
    static void wire();
    // The lobby starts the catalogue, which makes and refreshes the billing
    // service; its requests show the busy indicator and ask yes or no, its
    // prices go on the labels (LobbyLinks, BillingLinks, BillingServiceFB).
    static void billing();
    // The offer wall's callbacks and the price points' arrival
    // (ApplicationLinks::webPayments); the free-credits dialogs' offer wall (BonusDialogsLinks).
    static void advertisement();
    // The purchase controller's success dialog, first-time buyer's offer,
    // "sale" flag and the profile's spotter counters (EconomyLinks).
    static void purchases();
    // The cashier from the host page's menu, the out-of-coins toast and the
    // friend info's gift (ApplicationLinks::cashier, InformationPopup, FriendsPopupLinks).
    static void cashier();
};
