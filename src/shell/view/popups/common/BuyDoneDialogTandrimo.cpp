/*
 * Reduces the success dialog to a single credits line, whatever the product's class. showSuccess()
 * works out the quantity and fills the inherited fields before present(), and updatePopup() goes
 * straight to buildCoins() without the base's choice by kind.
 */
#include "view/popups/common/BuyDoneDialogTandrimo.h"

#include "engine/classes/Locale.h"
#include "engine/utils/StringUtils.h"

// The product's variant joins the class list here; ProductVariants chooses it.
static const LibraryClass::Join joinClass{BuyDoneDialogTandrimo::QUALIFIED_NAME,
                                          &UIContainer::make<BuyDoneDialogTandrimo>};

BuyDoneDialogTandrimo::BuyDoneDialogTandrimo(bool flag) : BuyDoneDialog(flag, QUALIFIED_NAME) {}

void BuyDoneDialogTandrimo::showSuccess(const ProductPtr& product, int quantity, const rt::Value& customData) {
    long long q = quantity;
    // The money box's content stands in for the quantity: its product counts once per credit.
    if (product && product->group() == Product::TYPE_GROUP_MONEYBOX) {
        const rt::Value& credits = product->data().get("credits");
        // Factors of 1 make this a bounded conversion: 250.9 credits become 250 and NaN becomes 0.
        // With a product total of 1, the line then shows 250 times the VIP factor.
        q = amountOf(credits.toNumber(), 1, 1);
    }
    // The fields are set here rather than through the base's showSuccess(), whose int quantity
    // could not hold a large 64-bit count.
    currentProduct_ = product;
    currentQuantity_ = q;
    currentCustomData_ = customData;
    present();
}

void BuyDoneDialogTandrimo::updatePopup() {
    if (!look() || !currentProduct_) return;
    if (auto plus = element("txtPlus")) plus->setVisible(false);
    buildCoins();
}

void BuyDoneDialogTandrimo::buildCoins() {
    setFrame(element("mcSuccessItem"), Product::TYPE_CREDITS);
    if (auto room = element("roomName")) room->setVisible(false);
    auto plus = element("txtPlus");
    if (!plus) return;
    plus->setVisible(true);
    setText(plus, "+" + Locale::formatAmount(static_cast<double>(
                            amountOf(currentProduct_->total(), vipBonus(), static_cast<double>(currentQuantity_)))));
}
