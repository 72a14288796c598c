/*
 * Sells one catalogue product in a window and completes its promotion once that product is bought.
 * Both the condition check and updatePacks look the product up afresh and keep it in packProduct_,
 * which the buy button reads at the moment of the press. setUp wires the buttons and then fills
 * the labels, and onPurchaseDone closes the offer.
 */
#include "view/popups/promos/ExclusiveStarterPackPromo.h"

#include "engine/billing/DepositsList.h"
#include "engine/promo/PromoManager.h"
#include "rt/vector/TextField.h"
#include "view/popups/promos/PromoClasses.h"

// Each promotion class of this file joins the scheduler's classes (PromoClasses).
namespace {
const PromoClasses::Join joinExclusiveStarterPackPromo{"ExclusiveStarterPackPromo",
                                                       &promoInstanceOf<ExclusiveStarterPackPromo>};
}  // namespace

namespace {

std::string rawAmount(const rt::Value& v) {
    // Numbers go through plainNumber and other values through toString, so an amount given as text
    // is shown as it stands.
    return v.isNumber() ? OfferPromo::plainNumber(v.toNumber()) : v.toString();
}
}  // namespace

ExclusiveStarterPackPromo::ExclusiveStarterPackPromo(bool flag) : DialogOf(flag, QUALIFIED_NAME, {SYMBOL}) {}

bool ExclusiveStarterPackPromo::isConditionsFulfilled(const std::string&) {
    packProduct_ = DepositsList::getProductByCode(PRODUCT);
    return packProduct_ != nullptr;
}

void ExclusiveStarterPackPromo::updatePacks() {
    packProduct_ = DepositsList::getProductByCode(PRODUCT);
    // Without the pack the window sells nothing: no price, no buy button.
    showPart("btnBuy", packProduct_ != nullptr);
    showPart("txtBuyNow", packProduct_ != nullptr);
    if (!packProduct_) return;
    setLabel("price", priceText(*packProduct_));
    setLabel("priceOld", priceText(*packProduct_, true));
    const rt::Value& data = packProduct_->data();
    // An amount is written only when its entry is an object, so a pack without boosters leaves
    // that label as it was.
    if (data["credits"].isObject()) setLabel("amount_credits", rawAmount(data["credits"]["amount"]));
    if (data["boosters"].isObject()) setLabel("amount_boosters", rawAmount(data["boosters"]["amount"]));
}

void ExclusiveStarterPackPromo::setUp() {
    passPresses({"txtBuyNow", "txtLater", "txtLaterColor"});
    std::weak_ptr<UIContainer> weak = weak_from_this();
    // The handler holds a weak pointer, so the button does not keep the window alive and a late
    // press does nothing.
    onPress("btnBuy", [weak] {
        if (auto self = std::static_pointer_cast<ExclusiveStarterPackPromo>(weak.lock()))
            self->buyDirect(self->packProduct_, BUSY_ACTION);
    });
    onPress("btnLater", [weak] {
        if (auto self = weak.lock()) self->hide();
    });
    updatePacks();
}

void ExclusiveStarterPackPromo::onPurchaseDone(const ProductPtr& bought) {
    // Only the pack itself completes the offer; later purchases of others leave it listening.
    if (!bought || bought->code() != PRODUCT) return;
    hide();
    stopListeningForCompletion();
    PromoManager::setPromoAsCompleted(CODE, {}, bought->record());
}
