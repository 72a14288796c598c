#pragma once
// The reward of the first purchase: credits, coins and boosters (amounts from
// the custom setting "bonus"), collected with one button through the game
// action "rewards_first_buy"; a granted reward flies to the status bar and the
// player is read again before the promotion completes.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/display/DialogOf.h"
#include "view/popups/promos/OfferPromo.h"

class RewardsCollectFirstBuyPromo : public DialogOf<RewardsCollectFirstBuyPromo, OfferPromo> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.promos::RewardsCollectFirstBuyPromo";
    static constexpr const char* CODE = "rewards_collect_first_buy";
    static constexpr const char* SYMBOL = "Promos_dialog_RewardsCollectFirstBuyPromo";
    static constexpr const char* ACTION = "rewards_first_buy";

    explicit RewardsCollectFirstBuyPromo(bool flag);

    std::string code() const override { return CODE; }
    bool isConditionsFulfilled(const std::string& place) override;
    void hide(bool fromPopupManager = false) override;

    void collectRewards();

    int32_t creditsReward = 11;
    int32_t coinsReward = 800;
    int32_t boostersReward = 10;
    bool showedFlyAnimation() const { return showedFlyAnimation_; }

protected:
    void setUp() override;

private:
    void onReply(const rt::Value& answer);
    void startFlights();
    void endStep();

    bool showedFlyAnimation_ = false;
};
