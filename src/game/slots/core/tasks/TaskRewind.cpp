/*
 * Repeats the spin's result as rewinds, paying one share after each. start() pays the first share
 * and waits; startSpin() sets the reels running, stopSpin() orders their stops, and rewindReward()
 * counts the stop events and either schedules the next startSpin() or finishes. counter holds the
 * rewinds still to come.
 */
#include "slots/core/tasks/TaskRewind.h"

#include <cmath>

#include "model/game/slots/GameModel.h"
#include "slots/core/tasks/IGameController.h"
#include "slots/core/tasks/SpinServices.h"

void TaskRewind::start() {
    Task::start();
    IGameController* g = game();
    GameModel& model = g->gameModel();
    counter = rewardObj.rewindCount;
    // A pay of 12 with 2 rewinds at a bet of 5 gives shares of 12 / 3 * 5 = 20, shown three times.
    // Fractions of a credit are cut from each share.
    simpleReward = static_cast<long long>(std::trunc(rewardObj.rew / (rewardObj.rewindCount + 1) * model.currentBet()));
    model.setLastWin(static_cast<double>(simpleReward));
    SpinServices::get().playSound("slot_win");
    g->showWinRewards({rewardObj}, true);
    timer = delay(PAUSE, [this] { startSpin(); });
}

void TaskRewind::startSpin() {
    timer = 0;
    IGameController* g = game();
    --counter;
    unlistenStop();
    stopReelToken =
        g->addEventListener(IGameController::STOP_REEL, listener([this](const FwEvent&) { rewindReward(); }));
    // Reset before the reels start, because rewindReward() counts this down to find the last stop.
    reelsPinned = g->gameModel().reelsCount();
    g->startRewind();
    timer = delay(REWIND_RUN, [this] { stopSpin(); });
}

void TaskRewind::stopSpin() {
    timer = 0;
    GameModel& model = game()->gameModel();
    int count = model.reelsCount();
    const std::vector<int>* stops = model.currentSpinResult_1_line();
    for (rt::TimerId& id : reelStops) cancel(id);
    reelStops.clear();
    for (int r = 0; r < count; ++r) {
        int pos = stops && static_cast<size_t>(r) < stops->size() ? (*stops)[static_cast<size_t>(r)] : 0;
        // With three reels, reel 2 stops after 0.3 s, reel 1 after 0.6 s and reel 0 after 0.9 s.
        reelStops.push_back(delay(REEL_STEP * (count - r), [this, r, pos] { game()->stopReel(r, pos); }));
    }
}

void TaskRewind::rewindReward() {
    // Runs for each reel's stop event, but only the last one pays the share.
    if (--reelsPinned > 0) return;
    unlistenStop();
    IGameController* g = game();
    GameModel& model = g->gameModel();
    model.setLastWin(model.lastWin() + static_cast<double>(simpleReward));
    SpinServices::get().playSound("slot_win");
    if (counter > 0) {
        g->showWinRewards({rewardObj}, true);
        timer = delay(PAUSE, [this] { startSpin(); });
    } else {
        finish();
    }
}

void TaskRewind::unlistenStop() { stopListening(IGameController::STOP_REEL, stopReelToken); }

void TaskRewind::destroy() {
    cancel(timer);
    for (rt::TimerId& id : reelStops) cancel(id);
    reelStops.clear();
    unlistenStop();
}
