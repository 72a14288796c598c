#pragma once
// The first-purchase offer: a row of credit packs of the first-purchase group
// chosen by the player's level and the weekday ("first_time_kassa" + the offer
// suffix); a press on a tile buys the pack that stands there now. A completed
// purchase of a first-purchase credits pack or of the cashier's starter pack
// completes it; other purchases only hide the window.

#include <map>
#include <memory>
#include <string>

#include "engine/billing/DepositGroups.h"
#include "engine/billing/Product.h"
#include "engine/display/DialogOf.h"
#include "rt/vector/Container.h"
#include "view/popups/PopupTimer.h"
#include "view/popups/promos/OfferPromo.h"

class FirstTimeBuyerSpecialPromo : public DialogOf<FirstTimeBuyerSpecialPromo, OfferPromo> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.promos::FirstTimeBuyerSpecialPromo";
    static constexpr const char* CODE = "first_time_buyer_special";
    static constexpr const char* SYMBOL = "Promos_dialog_FirstTimeBuyerSpecialPromo";
    static constexpr const char* TILE_SYMBOL = "cl_mcElemBuyProduct";
    static constexpr const char* GROUP = "first_time_kassa";
    static constexpr const char* STARTER_GROUP = "kassa_started_pack";
    static constexpr const char* BUSY_ACTION = "FIRST_TIME_BUYER_SPECIAL_PROMO";
    static constexpr const char* REWARDS_DIALOG = "view.popups.common::RewardsFirstBuyDialog";
    static constexpr double TILE_PITCH = 155;
    static constexpr double HOT_STEP_MS = 1000;
    static constexpr int HOT_STEPS = 999;

    explicit FirstTimeBuyerSpecialPromo(bool flag);
    ~FirstTimeBuyerSpecialPromo() override;

    std::string code() const override { return CODE; }
    bool isConditionsFulfilled(const std::string& place) override;
    void onShowFunction() override;
    void hide(bool fromPopupManager = false) override;
    void onBannerClicked() override;

    // Whether the offer applies to the player now (the cashier and the rewards dialog ask).
    bool checkConditions() const;
    // The offer is active and its conditions hold for the own player.
    static bool applies();
    // The group by the player's level and the weekday of the server's clock.
    static std::string groupName();
    static ProductList currentList();

    const ProductPtr& specialProduct() const { return specialProduct_; }
    // Tile name ("buying" + position from 1) -> the tile, kept for the run.
    const std::map<std::string, rt::vector::DisplayObjectPtr>& createdElements() const { return createdElements_; }

    void onClickBuy(int position);

protected:
    void setUp() override;
    void onPurchaseDone(const ProductPtr& bought) override;

private:
    void fillTile(const rt::vector::DisplayObjectPtr& tile, const Product& product, int position) const;
    void centreRow(const std::shared_ptr<rt::vector::Container>& container, int n) const;
    void stopHot();

    ProductPtr specialProduct_;
    std::map<std::string, rt::vector::DisplayObjectPtr> createdElements_;
    PopupTimer hotTimer_;
    int hotSteps_ = 0;
};
