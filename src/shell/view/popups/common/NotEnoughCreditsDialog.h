#pragma once
// The out-of-credits offer ("Popup_dialog_NotEnoughCreditsDialog"): two
// credit packs of the group "out_of_credits" for the player's level and day,
// and See more (the first-time-buyer promotion for a player who never paid,
// else the credit shop). Every hide of a shown offer takes it off the queue
// and asks the promotions once for "out_of_credits_close".

#include <memory>
#include <string>

#include "engine/billing/DepositGroups.h"
#include "engine/billing/Product.h"
#include "engine/display/DialogOf.h"
#include "engine/display/PopupDisplayList.h"

class NotEnoughCreditsDialog : public DialogOf<NotEnoughCreditsDialog, PopupDisplayList> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.common::NotEnoughCreditsDialog";
    static constexpr const char* LIBRARY = "Popup";
    static constexpr const char* TILE = "Popup_dialog_NotEnoughCreditsItem";
    static constexpr int MAX_TILES = 2;
    static constexpr double TILE_X = 25, TILE_TOP = 145, TILE_STEP = 180;

    explicit NotEnoughCreditsDialog(bool flag);

    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;
    void show(bool fromPopupManager = false) override;
    void hide(bool fromPopupManager = false) override;

    const ProductList& dpList() const { return dpList_; }

protected:
    void hideDialog() { hide(); }

private:
    rt::vector::DisplayObjectPtr makeTile(const ProductPtr& product, size_t index);
    void seeMore();

    ProductList dpList_;
};
