#include "model/game/slots/SlotServices.h"

#include "model/game/slots/levels/LevelsModel.h"
#include "model/game/slots/tournaments/TournamentManager.h"
#include "Framework.h"

SlotServices::SlotServices() {
    raise = [](std::string_view name) { Framework::dispatchEventWith(name); };
    pushPopup = [](std::string_view) {};
    setPromoPlace = [](std::string_view) {};
    getTournament = [](double bet) {
        TournamentManager& tournaments = TournamentManager::getInstance();
        tournaments.setCurrentBet(bet);
        tournaments.getTournament();
    };
    updateRating = [](double amount) { LevelsModel::getInstance().updateRating(amount); };
    applicationIsReady = [] { return false; };
}

namespace {
SlotServices*& instance() {
    static SlotServices* s = nullptr;
    return s;
}
}  // namespace

SlotServices& SlotServices::get() {
    if (!instance()) instance() = new SlotServices();
    return *instance();
}

void SlotServices::reset() {
    delete instance();
    instance() = new SlotServices();
}
