/*
 * Runs a loop between this task and the controller: a timer releases the first stop, and each
 * STOP_REEL event asks for the next. stopNextReel() decides whether to wait, hand over or stop;
 * stopCurrentReel() advances curReelId and gives the order.
 */
#include "slots/core/tasks/TaskStopSpin.h"

#include "model/game/slots/GameModel.h"
#include "slots/core/ICombinationEngine.h"
#include "slots/core/managers/TaskManager.h"
#include "slots/core/tasks/IGameController.h"
#include "slots/core/tasks/TaskIntrigue.h"

void TaskStopSpin::start() {
    Task::start();
    IGameController* g = game();
    GameModel& model = g->gameModel();
    model.setLastWin(0);
    curReelId = 0;
    timeout = delay(model.rotationTime(), [this] {
        timeout = 0;
        stopNextReel();
    });
    stopReelToken =
        g->addEventListener(IGameController::STOP_REEL, listener([this](const FwEvent&) { stopNextReel(); }));
    allStopToken = g->addEventListener(IGameController::ALL_REELS_STOP, listener([this](const FwEvent&) { finish(); }));
}

void TaskStopSpin::stopNextReel() {
    IGameController* g = game();
    if (!g) return;
    GameModel& model = g->gameModel();
    if (!g->canStopReels() || curReelId >= model.reelsCount()) return;
    // A forced stop skips both the intrigue check and the pause between reels.
    if (!g->forceStop()) {
        ICombinationEngine* engine = model.combinationEngine();
        // With five reels this is tested when curReelId is 4, so the last reel is still turning
        // when the task hands over.
        if (curReelId == model.reelsCount() - 1 && TaskIntrigue::isIntrigueSlot(model.currentGameId()) && engine &&
            engine->checkIntrigue(model)) {
            taskmanager->addUrgentTask(std::make_shared<TaskIntrigue>());
            finish();
            return;
        }
        if (model.oneReelSpinTime() != 0) {
            // A repeated report restarts the pause, so only one stop is pending and no reel is
            // passed over.
            cancel(delayId);
            delayId = delay(model.oneReelSpinTime(), [this] {
                delayId = 0;
                stopCurrentReel();
            });
            return;
        }
    }
    stopCurrentReel();
}

void TaskStopSpin::stopCurrentReel() {
    IGameController* g = game();
    if (!g) return;
    GameModel& model = g->gameModel();
    const std::vector<int>* stops = model.currentSpinResult_1_line();
    // Advanced before stopReel(), which may report at once and re-enter this class; the next call
    // must already see the following reel.
    int reel = curReelId++;
    if (reel >= model.reelsCount()) return;
    // A reel without a drawn stop goes to position 0.
    int pos = stops && static_cast<size_t>(reel) < stops->size() ? (*stops)[static_cast<size_t>(reel)] : 0;
    g->stopReel(reel, pos);
}

void TaskStopSpin::unlisten() {
    stopListening(IGameController::STOP_REEL, stopReelToken);
    stopListening(IGameController::ALL_REELS_STOP, allStopToken);
}

void TaskStopSpin::finish() {
    unlisten();
    cancel(timeout);
    cancel(delayId);
    Task::finish();
}

void TaskStopSpin::force() {
    // Dropped first so reports from the loop below cannot start stopNextReel(); the ALL_REELS_STOP
    // listener stays to finish the task.
    stopListening(IGameController::STOP_REEL, stopReelToken);
    cancel(timeout);
    cancel(delayId);
    IGameController* g = game();
    if (!g) return;
    int count = g->gameModel().reelsCount();
    // Each stop may report at once; the last one finishes this task.
    while (curReelId < count && isRun()) stopCurrentReel();
}

void TaskStopSpin::destroy() {
    unlisten();
    cancel(timeout);
    cancel(delayId);
}
