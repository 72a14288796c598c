#include "view/popups/promos/MoneyBoxPromo.h"

#include "engine/managers/PopupManager.h"
#include "engine/promo/PromoLinks.h"
#include "engine/promo/PromoManager.h"
#include "view/popups/promos/PromoClasses.h"

// Each promotion class of this file joins the scheduler's classes (PromoClasses).
namespace {
const PromoClasses::Join joinMoneyBoxPromo{"MoneyBoxPromo", &promoInstanceOf<MoneyBoxPromo>};
}  // namespace

bool MoneyBoxPromo::isConditionsFulfilled(const std::string&) { return true; }

void MoneyBoxPromo::onPurchase(const PayResultPtr& result) {
    const ProductPtr product = result ? result->product() : nullptr;
    if (!product || product->group() != GROUP) return;
    PromoManager::setPromoAsCompleted(CODE, {}, product->record());
}

void MoneyBoxPromo::showPromo() {
    // Not tied to this showing: the dialog keeps it and calls it for every purchase it completes.
    PromoLinks::get().addMoneyBoxCompleteCallback(&MoneyBoxPromo::onPurchase);
    PopupManager::showPopup(DIALOG);
    EmptyPromo::showPromo();
}
