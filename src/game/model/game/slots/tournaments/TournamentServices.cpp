/*
 * Gives each hook a default that only logs or echoes, so the tournaments can call it before the
 * real one is installed; an empty std::function would throw instead.
 */
#include "model/game/slots/tournaments/TournamentServices.h"

#include "engine/debug/Debug.h"
#include "framework/SeamCheck.h"
#include "framework/SeamList.h"
#include "rt/core/StaticState.h"

static const rt::StaticState::Join joinReset{"TournamentServices", &TournamentServices::reset};
static const SeamList::Join joinSeam{"TournamentServices", &TournamentServices::unfilled};

TournamentServices::TournamentServices() {
    showMessage = [](const std::string& message, const std::string& title) {
        Debug::warn("TournamentServices::showMessage - " + title + " " + message);
    };
    T = [](std::string_view token) { return std::string(token); };
    // The win dialog installs itself at start-up (TournamentWinDialog::install).
    showWinDialog = [](const std::shared_ptr<TournamentModel>&) {
        Debug::warn("TournamentServices::showWinDialog - no win dialog installed");
    };
}

std::vector<std::string> TournamentServices::unfilled() {
    // A fresh instance carries the defaults to compare the live hooks with. A new hook must be
    // added to this chain too, or it goes unchecked.
    const TournamentServices standIn;
    return SeamCheck<TournamentServices>(get(), standIn)("showMessage", &TournamentServices::showMessage)(
               "T", &TournamentServices::T)("showWinDialog", &TournamentServices::showWinDialog)
        .names();
}
