/*
 * Marks the scatter cells and adds their free spins to the counter; in running free play a timer
 * then finishes the task, otherwise free play is switched on.
 */
#include "slots/core/tasks/TaskFreeGameStart.h"

#include "model/game/slots/GameModel.h"
#include "slots/core/tasks/IGameController.h"

void TaskFreeGameStart::start() {
    Task::start();
    IGameController* g = game();
    GameModel& model = g->gameModel();
    g->showWinArray(scatters);
    // The scatter symbol's paytable entry lists free spins by number of scatters - 1.
    rt::Value counts = model.simpleComb()["997"];
    // Three scatters read entry 2. The empty check keeps the index from becoming -1.
    int add = scatters.empty() ? 0 : counts[static_cast<int>(scatters.size()) - 1].toInt();
    model.setFreeSpinCounter(model.freeSpinCounter() + add);
    if (model.isFreeGame()) {
        timeout = rt::Runtime::current().setTimeout(CONTINUE_MS, later([this] {
                                                        timeout = 0;
                                                        finish();
                                                    }));
    } else {
        model.setIsFreeGame(true);
    }
}

void TaskFreeGameStart::destroy() { cancel(timeout); }
