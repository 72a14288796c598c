#pragma once
// What the slot models need of the rest of the game until it lands: the event
// bus, the popup queue, the promotion place, tournaments, levels and the
// current player (the outcome scenarios are the game facade's). Until then
// (and in tests) events go to the global bus and the rest default to doing
// nothing, with the player's fields kept in a local object.

#include <functional>
#include <string>
#include <string_view>

#include "rt/core/Value.h"

class SlotServices {
public:
    // Raises an event on the global bus with no payload.
    std::function<void(std::string_view name)> raise;
    // Appends a registered popup to the popup queue by class name.
    std::function<void(std::string_view popup)> pushPopup;
    // `setPlace` of the promotion scheduler.
    std::function<void(std::string_view place)> setPromoPlace;
    // `getTournament` of the tournament manager (the current stake's category).
    std::function<void()> getTournament;
    // `updateRating` of the levels model.
    std::function<void(double amount)> updateRating;
    // `applicationIsReady` of the framework.
    std::function<bool()> applicationIsReady;
    // The current player's fields ("credits", "level", "rating", "vipStatus",
    // "vipPoints", "moneyboxValue").
    std::function<rt::Value(std::string_view field)> userField;
    std::function<void(std::string_view field, const rt::Value& value)> setUserField;

    static SlotServices& get();
    // Back to the defaults (tests call it between cases).
    static void reset();

private:
    SlotServices();
    rt::Value localUser_;
};
