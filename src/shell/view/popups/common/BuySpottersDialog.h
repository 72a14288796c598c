#pragma once
// Bingo spotters for coins: three tiles of 5, 25 and 100 of the product
// "spotter_" + item, the titles of the kind and how many the player owns.
// A tile buys its quantity through the purchase controller; the dialog stays.
// Built at every show.

#include <memory>
#include <string>

#include "engine/billing/Product.h"
#include "engine/display/DialogOf.h"
#include "engine/display/PopupDisplayList.h"

class BuySpottersDialog : public DialogOf<BuySpottersDialog, PopupDisplayList> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.common::BuySpottersDialog";
    static constexpr const char* LIBRARY = "Popup";
    static constexpr const char* SYMBOL = "Popup_dialog_BuySpottersDialog";
    static constexpr const char* TILE = "Popup_mcElemBuySpotter";
    static constexpr int QUANTITIES[] = {5, 25, 100};
    static constexpr double TILE_PITCH = 210, TILE_X = 35, TILE_Y = 50;

    explicit BuySpottersDialog(bool flag, std::string qualifiedName = QUALIFIED_NAME);

    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;

    // "daub" or "bingo", set by the caller before the show.
    std::string item = "daub";
    // The one dialog for that kind of spotter, through the popup queue.
    static void showFor(const std::string& item);

private:
    rt::vector::DisplayObjectPtr makeTile(const ProductPtr& product, int quantity);
    void buy(const std::string& tileName);
};
