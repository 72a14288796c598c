/*
 * Passes destroy() on to the panel's dispose(), which tolerates repeated calls; a null view is
 * skipped.
 */
#include "slots/game/panels/tournament/controller/TournamentController.h"

#include "slots/game/panels/tournament/TournamentView.h"

TournamentController::TournamentController(std::shared_ptr<TournamentView> view, GameController& game)
    : view_(std::move(view)), game_(game) {}

void TournamentController::destroy() {
    if (view_) view_->dispose();
}
