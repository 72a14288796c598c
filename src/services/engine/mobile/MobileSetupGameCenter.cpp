/*
 * Gives the product's game-service constants numeric ids and finds an id from its constant's name.
 * The ids come from next() while the members are built, so the constructor body calls makeCodes()
 * with the ids already handed out.
 */
#include "engine/mobile/MobileSetupGameCenter.h"

#include <utility>

#include "rt/core/StaticState.h"

namespace {
// Joined during static initialisation, so a reset of static state turns GAME_CENTER_ENABLED back
// to false.
const rt::StaticState::Join joinReset{"MobileSetupGameCenter", &MobileSetupGameCenter::reset};
}  // namespace

MobileSetupGameCenter::MobileSetupGameCenter() { makeCodes(); }

std::optional<int> MobileSetupGameCenter::idOf(const std::string& constant) const {
    // Built from this instance's members and kept in step with the header by hand: a constant
    // missing from this table gives nullopt even though its id exists.
    const std::pair<const char*, int> table[] = {
        {"leaderboard_bingo", leaderboard_bingo},
        {"leaderboard_rating", leaderboard_rating},
        {"achievement_two_in_a_row", achievement_two_in_a_row},
        {"achievement_three_in_a_row", achievement_three_in_a_row},
        {"achievement_four_in_a_row", achievement_four_in_a_row},
        {"achievement_frequenter_bronze", achievement_frequenter_bronze},
        {"achievement_frequenter_silver", achievement_frequenter_silver},
        {"achievement_frequenter_gold", achievement_frequenter_gold},
        {"achievement_bingo_bronze", achievement_bingo_bronze},
        {"achievement_bingo_silver", achievement_bingo_silver},
        {"achievement_bingo_gold", achievement_bingo_gold},
        {"achievement_discoverer_bronze", achievement_discoverer_bronze},
        {"achievement_discoverer_silver", achievement_discoverer_silver},
        {"achievement_discoverer_gold", achievement_discoverer_gold},
        {"achievement_master_collector_bronze", achievement_master_collector_bronze},
        {"achievement_master_collector_silver", achievement_master_collector_silver},
        {"achievement_master_collector_gold", achievement_master_collector_gold},
    };
    for (const auto& [name, id] : table)
        if (constant == name) return id;
    return std::nullopt;
}
