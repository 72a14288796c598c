/*
 * Plays a line's respins one after another as a chain of timers and reel events. start() shows the
 * line's own win and starts the first round; stop1Reel() stops reel 0, its event leads to
 * stop3Reel() and reel 2, and ALL_REELS_STOP brings respinReward(), which pays and either starts
 * the next round or finishes. counter selects the respin being played.
 */
#include "slots/core/tasks/TaskRespin.h"

#include "model/game/slots/GameModel.h"
#include "slots/core/tasks/IGameController.h"
#include "slots/core/tasks/SpinServices.h"

double TaskRespin::firstStopDelay() const {
    const GameModel& model = game()->gameModel();
    return model.rotationTime() + model.respinTimeDelay() + 1;
}

// Falls back to stop 0 when the respin or its reel entry is absent.
int TaskRespin::respinStop(int reel) const {
    if (static_cast<size_t>(counter) >= rewardObj.respins.size()) return 0;
    const auto& stops = rewardObj.respins[static_cast<size_t>(counter)].spinResult_1_line;
    return static_cast<size_t>(reel) < stops.size() ? stops[static_cast<size_t>(reel)] : 0;
}

void TaskRespin::start() {
    Task::start();
    IGameController* g = game();
    GameModel& model = g->gameModel();
    model.setLastWin(rewardObj.rew * model.currentBet());
    SpinServices::get().playSound("slot_win");
    g->showWinRewards({rewardObj}, true);
    g->startRespin(true);
    allStopToken =
        g->addEventListener(IGameController::ALL_REELS_STOP, listener([this](const FwEvent&) { respinReward(); }));
    timer = delay(firstStopDelay(), [this] { stop1Reel(); });
}

void TaskRespin::stop1Reel() {
    timer = 0;
    IGameController* g = game();
    // Set up anew in each round and before the stop order, so reel 0's report cannot be missed;
    // reports of other reels are ignored.
    stopReelToken = g->addEventListener(IGameController::STOP_REEL, listener([this](const FwEvent& e) {
                                            if (e.data["id"].toInt() == 0) stop3Reel();
                                        }));
    g->stopReel(0, respinStop(0));
}

void TaskRespin::stop3Reel() {
    stopListening(IGameController::STOP_REEL, stopReelToken);
    timer = delay(REEL_GAP, [this] {
        timer = 0;
        game()->stopReel(2, respinStop(2));
    });
}

void TaskRespin::respinReward() {
    IGameController* g = game();
    GameModel& model = g->gameModel();
    double pay = static_cast<size_t>(counter) < rewardObj.respins.size()
                     ? rewardObj.respins[static_cast<size_t>(counter)].rew
                     : 0;
    // A line pay of 5 at a bet of 10 starts the last win at 50; a respin paying 2 raises it to 70.
    model.setLastWin(model.lastWin() + pay * model.currentBet());
    // Raised only after the pay was read, since respinStop() uses the same index for the next
    // round.
    ++counter;
    if (counter < rewardObj.respinCount) {
        g->startRespin(false);
        timer = delay(firstStopDelay(), [this] { stop1Reel(); });
    } else {
        finish();
    }
}

void TaskRespin::destroy() {
    cancel(timer);
    stopListening(IGameController::ALL_REELS_STOP, allStopToken);
    stopListening(IGameController::STOP_REEL, stopReelToken);
}
