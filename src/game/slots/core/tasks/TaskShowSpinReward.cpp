/*
 * Books a drawn spin into the GameModel in one synchronous pass. start() turns the multiplier into
 * credits, settles win against stake, queues free play when there are scatters and has the
 * controller show the lines. It ends in finish(), which raises the award event before the base
 * class closes the task.
 */
#include "slots/core/tasks/TaskShowSpinReward.h"

#include <algorithm>
#include <cmath>

#include "Framework.h"
#include "engine/events/ApplicationEventType.h"
#include "model/game/slots/GameModel.h"
#include "slots/core/managers/TaskManager.h"
#include "slots/core/tasks/IGameController.h"
#include "slots/core/tasks/SpinServices.h"
#include "slots/core/tasks/TaskFreeGameStart.h"

void TaskShowSpinReward::start() {
    Task::start();
    IGameController* g = game();
    GameModel& model = g->gameModel();
    double stake = std::trunc(model.currentBet());
    // The multiplier is rounded to hundredths before the bet is applied: 2.456 becomes 2.46, which
    // at a bet of 50 gives 123.
    double lastWin = std::floor(rew * 100 + 0.5) / 100 * model.currentBet();
    model.setLastWin(lastWin);
    model.addRating();
    // The player keeps the money box as a whole number.
    model.setMoneyBox(std::floor(model.moneyBox() + MONEYBOX_SHARE * stake));
    if (model.isFreeGame()) {
        model.setFreeWin(model.freeWin() + lastWin);
        // Zeroed only after the money box took its share, so a free spin costs no credits.
        stake = 0;
    } else {
        model.setFreeWin(0);
    }
    model.setCredits(std::max(0.0, model.credits() + lastWin - stake));
    SpinServices::get().updateTournamentPoints(static_cast<long long>(lastWin));
    if (!scatters.empty())
        taskmanager->addTask(std::make_shared<TaskFreeGameStart>(scatters), taskmanager->currentPriority());
    if (!winLines.empty()) {
        bool auto_ = model.isGameWithoutUser();
        g->showWinRewards(winLines, scatters.empty() && !auto_, true);
        if (!auto_)
            Framework::dispatchEventWith(ApplicationEventType::SHOW_GAMBLE_BTN, rt::Value::object({{"vis", true}}));
    }
    finish();
}

void TaskShowSpinReward::finish() {
    Framework::dispatchEventWith(ApplicationEventType::SPIN_AWARD_RECEIVED);
    Task::finish();
}
