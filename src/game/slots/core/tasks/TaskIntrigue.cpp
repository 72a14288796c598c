/*
 * Holds back the last reel while the machine's anticipation runs. start() listens for the end of
 * all reels before it starts the animation, then orders the delayed stop; that event leads to
 * finish(), which stops the animation.
 */
#include "slots/core/tasks/TaskIntrigue.h"

#include "model/game/slots/GameModel.h"
#include "slots/core/tasks/IGameController.h"
#include "slots/core/tasks/SpinServices.h"

void TaskIntrigue::start() {
    Task::start();
    IGameController* g = game();
    allStopToken = g->addEventListener(IGameController::ALL_REELS_STOP, listener([this](const FwEvent&) { finish(); }));
    g->startIntrigue();
    GameModel& model = g->gameModel();
    int last = model.reelsCount() - 1;
    const std::vector<int>* stops = model.currentSpinResult_1_line();
    // Position 0 stands in when the spin result has no stop for the last reel.
    int pos = stops && last >= 0 && static_cast<size_t>(last) < stops->size() ? (*stops)[static_cast<size_t>(last)] : 0;
    // Not cancelled on destroy: the last reel must come to rest whatever happens to the task.
    delay(ANTICIPATION_TIME, [this, last, pos] {
        if (IGameController* c = game()) c->stopReel(last, pos);
    });
    SpinServices::get().playSound("intrigue_speedup");
}

void TaskIntrigue::unlisten() { stopListening(IGameController::ALL_REELS_STOP, allStopToken); }

// The listener goes first, so a later stop event cannot finish the task again.
void TaskIntrigue::finish() {
    unlisten();
    if (IGameController* g = game()) g->stopAnimation();
    Task::finish();
}

void TaskIntrigue::destroy() { unlisten(); }
