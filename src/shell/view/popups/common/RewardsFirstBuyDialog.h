#pragma once
// The rewards of a first purchase, shown from the first-time buyer's banner:
// the rewards drawn in the artwork and a buy button that leads to the
// first-purchase offer while it may still be shown, else to the cashier's
// credits. Built at every show.

#include <memory>
#include <string>

#include "engine/display/DialogOf.h"
#include "engine/display/PopupDisplayList.h"

class RewardsFirstBuyDialog : public DialogOf<RewardsFirstBuyDialog, PopupDisplayList> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.common::RewardsFirstBuyDialog";
    static constexpr const char* LIBRARY = "Popup";
    static constexpr const char* SYMBOL = "Popup_dialog_RewardsFirstBuyDialog";
    static constexpr const char* PROMO_CODE = "first_time_buyer_special";
    // The dialog data's member naming the form.
    static constexpr const char* SHOW_BUY_BUTTON = "showBuyButton";

    // Shows the dialog through the popup queue, with or without its buy form.
    static void showPopupRewardsFirstBuy(bool needShowBtn = true);

    explicit RewardsFirstBuyDialog(bool flag, std::string qualifiedName = QUALIFIED_NAME);

    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;

    bool needShowBtnBuy = true;  // the form asked for
    bool btnVisible = false;     // the form in effect

protected:
    // A product variant's own rewards; here the artwork's stay.
    virtual void updateContainer() {}

private:
    void buy();
};
