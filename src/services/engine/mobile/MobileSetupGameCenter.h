#pragma once
// The game services' ids of this product: one leaderboard for the rating, one
// for bingo and the achievements, in this order. `GAME_CENTER_ENABLED` is the
// product's switch: off, the phone set-up builds no game-services front.

#include <optional>
#include <string>

#include "engine/mobile/GameCenterSetup.h"

class MobileSetupGameCenter : public GameCenterSetup {
public:
    static inline bool GAME_CENTER_ENABLED = false;

    MobileSetupGameCenter();

    const int leaderboard_bingo = next();
    const int leaderboard_rating = next();
    const int achievement_two_in_a_row = next();
    const int achievement_three_in_a_row = next();
    const int achievement_four_in_a_row = next();
    const int achievement_frequenter_bronze = next();
    const int achievement_frequenter_silver = next();
    const int achievement_frequenter_gold = next();
    const int achievement_bingo_bronze = next();
    const int achievement_bingo_silver = next();
    const int achievement_bingo_gold = next();
    const int achievement_discoverer_bronze = next();
    const int achievement_discoverer_silver = next();
    const int achievement_discoverer_gold = next();
    const int achievement_master_collector_bronze = next();
    const int achievement_master_collector_silver = next();
    const int achievement_master_collector_gold = next();

    // The id of the constant of that name, when the table has one.
    std::optional<int> idOf(const std::string& constant) const;

    static void reset() { GAME_CENTER_ENABLED = false; }
};
