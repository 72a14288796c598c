#pragma once
// Tells the player that a purchase failed ("Popup_dialog_BuyFailedDialog"),
// over the queued popups. Try again starts the same purchase once more and
// closes; products of custom amounts never show it.

#include <memory>
#include <string>

#include "engine/billing/Product.h"
#include "engine/display/DialogOf.h"
#include "engine/display/PopupDisplayList.h"

class BuyFailedDialog : public DialogOf<BuyFailedDialog, PopupDisplayList> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.common::BuyFailedDialog";
    static constexpr const char* LIBRARY = "Popup";
    static constexpr const char* SYMBOL = "Popup_dialog_BuyFailedDialog";

    explicit BuyFailedDialog(bool flag);

    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;
    void hide(bool fromPopupManager = false) override;

    void showFailed(const ProductPtr& product, int quantity = 1);
    void tryAgain();

    const ProductPtr& currentProduct() const { return currentProduct_; }
    int currentQuantity() const { return currentQuantity_; }

private:
    ProductPtr currentProduct_;
    int currentQuantity_ = 1;
};
