#pragma once
// What the slot models need of the rest of the game: the event bus, the popup
// queue, the promotion place, tournaments, levels and the outcome scenarios.
// The game facade wires these hooks to the real services; until then (and in
// tests) events go to the global bus, levels and tournaments are the real
// models (`LevelsModel`, `TournamentManager`) and the rest do nothing. The
// player is the real one, `Framework::user()`.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "rt/core/Value.h"

class HallModel;
class GameModel;

class SlotServices {
public:
    // Raises an event on the global bus with no payload.
    std::function<void(std::string_view name)> raise;
    // Appends a registered popup to the popup queue by class name.
    std::function<void(std::string_view popup)> pushPopup;
    // `setPlace` of the promotion scheduler.
    std::function<void(std::string_view place)> setPromoPlace;
    // `getTournament` of the tournament manager for the current stake's category.
    std::function<void(double bet)> getTournament;
    // `updateRating` of the levels model.
    std::function<void(double amount)> updateRating;
    // `applicationIsReady` of the framework.
    std::function<bool()> applicationIsReady;
    // Outcome scenarios: whether this spin takes a substitute, and taking one.
    std::function<bool(const HallModel& hall, const GameModel& model)> canReceiveSubstitutes;
    std::function<std::vector<int>()> takeSubstitute;

    static SlotServices& get();
    // Back to the defaults (tests call it between cases).
    static void reset();

private:
    SlotServices();
};
