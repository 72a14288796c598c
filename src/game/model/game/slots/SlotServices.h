#pragma once
// What the slot models need of the rest of the game: the event bus, the popup
// queue, the promotion place and tournaments. By default (and in tests)
// events go to the global bus, popups to the popup queue, tournaments are the
// real model (`TournamentManager`) and the promotion place does nothing. The
// player is the real one, `Framework::user()`; the outcome scenarios are the
// game facade's.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/SeamInstance.h"
#include "rt/core/Value.h"

class SlotServices : public SeamInstance<SlotServices> {
public:
    // Raises an event on the global bus with no payload.
    std::function<void(std::string_view name)> raise;
    // Appends a registered popup to the popup queue by class name.
    std::function<void(std::string_view popup)> pushPopup;
    // `setPlace` of the promotion scheduler.
    std::function<void(std::string_view place)> setPromoPlace;
    // `getTournament` of the tournament manager for the current stake's category.
    std::function<void(double bet)> getTournament;
    // `applicationIsReady` of the framework.
    std::function<bool()> applicationIsReady;

    // The members still holding their stand-in (logged at start in debug builds).
    static std::vector<std::string> unfilled();

private:
    friend class SeamInstance<SlotServices>;
    SlotServices();
};
