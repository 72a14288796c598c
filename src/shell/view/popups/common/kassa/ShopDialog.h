#pragma once
// The credit shop ("Popup_dialog_ShopDialog"): up to six credit packs of the
// group "kassa" for the player's level and day, one "Popup_dialog_ShopItem"
// row each, under the player's VIP flag. Buying hands the pack to the
// purchase and closes; the close button asks the promotions once for
// "kassa_close_without_purchase". Built at every show.

#include <memory>
#include <string>

#include "engine/billing/DepositGroups.h"
#include "engine/billing/Product.h"
#include "engine/display/DialogOf.h"
#include "engine/display/PopupDisplayList.h"

class ShopDialog : public DialogOf<ShopDialog, PopupDisplayList> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.common.kassa::ShopDialog";
    static constexpr const char* LIBRARY = "Popup";
    static constexpr const char* TILE = "Popup_dialog_ShopItem";
    static constexpr int MAX_TILES = 6;
    static constexpr double TILE_TOP = -17, TILE_STEP = 85, BADGE_Y = 13;

    explicit ShopDialog(bool flag);

    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;
    void hide(bool fromPopupManager = false) override;

    const ProductList& dpList() const { return dpList_; }

    // The cashier buys the product while a connection is there; without one the offline message shows (false).
    static bool buyOnline(const ProductPtr& product);
    // `button` of a pack's tile buys it (buyOnline) and closes `dialog` when it went to the cashier; the
    // dialog is held weakly. Nothing without a button.
    static void buyButton(UIContainerDisplayList& dialog, const rt::vector::DisplayObjectPtr& button,
                          const ProductPtr& product);

private:
    void fillVip(rt::vector::Container& look);
    rt::vector::DisplayObjectPtr makeTile(const ProductPtr& product);
    void onClose();

    ProductList dpList_;
};
