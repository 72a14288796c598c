/*
 * Fills the callback slots through which billing, purchases, the offer wall and the cashier reach
 * the dialogs and controllers that serve them. A slot gets either a function's address or a lambda
 * without captures, so filling it opens no dialog; getInstance() runs only when the slot is
 * called. The four steps of wire() write different slots and read none, so no step depends on an
 * earlier one.
 */
#include "wiring/EconomyWiring.h"

#include "ApplicationLinks.h"
#include "controller/kassa/EconomyLinks.h"
#include "controller/kassa/KassaController.h"
#include "engine/billing/Advertisement.h"
#include "engine/billing/BillingLinks.h"
#include "engine/billing/BillingProcessor.h"
#include "engine/billing/BillingServiceFB.h"
#include "engine/billing/DepositsList.h"
#include "engine/promo/PromoManager.h"
#include "view/gui/common/GamePreloader.h"
#include "view/gui/lobby/LobbyLinks.h"
#include "view/popups/common/BonusDialogsLinks.h"
#include "view/popups/common/BuyDoneDialog.h"
#include "view/popups/common/FriendsPopupLinks.h"
#include "view/popups/common/InformationPopup.h"
#include "view/popups/common/kassa/Kassa.h"
#include "view/popups/common/kassa/KassaGift.h"
#include "view/popups/common/profile/ProfilePageSpotters.h"
#include "view/popups/promos/FirstTimeBuyerSpecialPromo.h"
#include "view/popups/system/Message.h"
#include "view/popups/system/MobilePaymentsDialog.h"

void EconomyWiring::wire() {
    billing();
    advertisement();
    purchases();
    cashier();
}

void EconomyWiring::billing() {
    LobbyLinks::get().startDeposits = [] { DepositsList::init(); };
    BillingLinks& billing = BillingLinks::get();
    billing.updateBillingService = [] { BillingProcessor::updateBillingService(); };
    billing.applyPrice = [](const rt::vector::DisplayObjectPtr& label, Product& product,
                            const std::optional<PriceLabelOptions>& options) {
        // With options present both flags are passed on; without them the shorter call leaves the
        // flags to applyPrice itself, so no default is repeated here.
        if (options)
            BillingProcessor::applyPrice(label, product, options->useOldPrice, options->needCorrectText);
        else
            BillingProcessor::applyPrice(label, product);
    };
    billing.showBusy = [](const std::string& action) { GamePreloader::preloaderShowForAction(action); };
    billing.hideBusy = [](const std::string& action) { GamePreloader::preloaderHideForAction(action); };
    billing.askYesNo = [](const std::string& text, const std::string& title, const std::string& yes,
                          const std::string& no, std::function<void()> onYes, std::function<void()> onNo) {
        // The slot lists the button labels before the callbacks, while the message box takes the
        // callbacks first and the labels last, after a fixed true. All four texts are strings, so
        // swapping two of them would still compile. The callbacks arrive by value and are moved
        // on.
        Message::showMessageYesNo(text, title, std::move(onYes), std::move(onNo), true, yes, no);
    };
    // The web payments' pay dialog errors in the message box.
    BillingServiceFB::showMessage = [](const std::string& text) { Message::showMessage(text); };
}

void EconomyWiring::advertisement() {
    // A reference into the shared links object; with a copy the three assignments below would be
    // lost when the function returns.
    auto& web = ApplicationLinks::get().webPayments;
    web.onTransactTrialpay = &Advertisement::onTransactTrialpay;
    web.onCloseTrialpay = &Advertisement::onCloseTrialpay;
    // Only records the arrival; a repeated call leaves the flag true.
    web.mobilePricepointsLoaded = [] { MobilePaymentsDialog::isMobilePricepointsLoaded = true; };
    BonusDialogsLinks::get().earnCredits = &KassaController::earnCredits;
}

void EconomyWiring::purchases() {
    EconomyLinks& economy = EconomyLinks::get();
    // The third argument is there to match the slot's signature and is ignored; the dialog gets
    // the product and the quantity.
    economy.showBuyDone = [](const ProductPtr& product, int quantity, const rt::Value&) {
        BuyDoneDialog::getInstance()->showSuccess(product, quantity);
    };
    // After a purchase of spotters the profile's spotters page shows the new counts.
    economy.updateSpotterCounters = [] { ProfilePageSpotters::getInstance()->updateCounters(); };
    economy.firstTimeBuyerApplies = &FirstTimeBuyerSpecialPromo::applies;
    economy.promoActive = [](const std::string& code) { return PromoManager::isPromoActive(code); };
    economy.showPromo = [](const std::string& code) { PromoManager::showPromoPopup(code); };
}

void EconomyWiring::cashier() {
    ApplicationLinks::get().cashier.updateKassa = [](const std::string& tab) {
        Kassa::getInstance()->updateKassa(tab);
    };
    // The toast passes no tab, so the coins tab is fixed here, while the slot above opens the tab
    // its caller names.
    InformationPopup::openCashierCoins = [] { Kassa::getInstance()->updateKassa(Kassa::TYPE_COINS); };
    FriendsPopupLinks::get().showKassaGift = [](const std::string& tab) {
        KassaGift::getInstance()->showKassaGift(tab);
    };
}
