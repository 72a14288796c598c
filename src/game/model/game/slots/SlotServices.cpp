/*
 * Connects the slot models to the event bus, the popup queue, the tournaments and the framework
 * through replaceable functions, with setPromoPlace alone doing nothing by default.
 */
#include "model/game/slots/SlotServices.h"

#include <memory>

#include "Framework.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/managers/PopupManager.h"
#include "framework/SeamCheck.h"
#include "framework/SeamList.h"
#include "model/game/slots/tournaments/TournamentManager.h"
#include "rt/core/StaticState.h"

SlotServices::SlotServices() {
    raise = [](std::string_view name) { EventDispatcherFW::dispatchEventWith(name); };
    pushPopup = [](std::string_view popup) { PopupManager::pushPopup(std::string(popup)); };
    setPromoPlace = [](std::string_view) {};
    getTournament = [](double bet) {
        TournamentManager& tournaments = TournamentManager::getInstance();
        // The bet goes in first, because getTournament takes no argument of its own.
        tournaments.setCurrentBet(bet);
        tournaments.getTournament();
    };
    // Reads the flag at each call, so a change after construction is seen.
    applicationIsReady = [] { return Framework::applicationIsReady; };
}

static const rt::StaticState::Join joinReset{"SlotServices", &SlotServices::reset};
static const SeamList::Join joinSeam{"SlotServices", &SlotServices::unfilled};

// Checks only setPromoPlace, since the other defaults already do real work.
std::vector<std::string> SlotServices::unfilled() {
    const SlotServices standIn;
    return SeamCheck<SlotServices>(get(), standIn)("setPromoPlace", &SlotServices::setPromoPlace).names();
}
