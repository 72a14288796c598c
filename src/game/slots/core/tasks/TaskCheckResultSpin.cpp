/*
 * Turns the stopped reels into the tasks that play out the spin. start() evaluates the selected
 * lines against one symbol grid, adds a feature task where a line asks for one, and gathers
 * winning lines, scatters, extra report properties and the summed reward. These go into the reward
 * task and the report task, both added even when nothing was won. Priorities are offsets from this
 * task's own priority.
 */
#include "slots/core/tasks/TaskCheckResultSpin.h"

#include <cmath>
#include <span>
#include <vector>

#include "model/game/slots/GameModel.h"
#include "slots/core/ICombinationEngine.h"
#include "slots/core/managers/TaskManager.h"
#include "slots/core/tasks/IGameController.h"
#include "slots/core/tasks/TaskBonusGame.h"
#include "slots/core/tasks/TaskRespin.h"
#include "slots/core/tasks/TaskRewind.h"
#include "slots/core/tasks/TaskSendResult.h"
#include "slots/core/tasks/TaskShowSpinReward.h"
#include "slots/core/tasks/TaskSlider.h"

namespace {
rt::Value intList(std::span<const int> v) {
    rt::Value a = rt::Value::array();
    for (int x : v) a.push(x);
    return a;
}
}  // namespace

void TaskCheckResultSpin::start() {
    Task::start();
    GameModel& model = game()->gameModel();
    double rew = 0;
    std::vector<LineResult> winning;
    std::vector<int> scatters;
    rt::Value properties = rt::Value::object();

    const std::vector<int> grid = model.spinResultSymbolsIds();
    ICombinationEngine* engine = model.combinationEngine();
    bool slides = isSliderSlot(model.currentGameId());
    int own = priority();
    for (int i = 0; i < model.currentLines(); ++i) {
        // Without an engine no line wins, yet the slides, the reward task and the report are still
        // queued.
        std::optional<LineResult> r = engine ? engine->checkLine(i, grid, model) : std::nullopt;
        if (r) {
            // The branches exclude each other, so a line gets one feature at most and the order
            // here decides which: bonus, respin, scatter, rewind, plain win.
            if (r->bonus) {
                taskmanager->addTask(std::make_shared<TaskBonusGame>(*r), own + bonusPriority);
                model.setIsAutoGame(false);
                properties.set("bonusSector", r->winSector);
                properties.set("bonusReward", r->bRew);
                rew += r->bRew + r->rew;
                winning.push_back(*r);
            } else if (r->respinCount > 0) {
                taskmanager->addTask(std::make_shared<TaskRespin>(*r), own + respinPriority);
                rew += r->rew;
                winning.push_back(*r);
                rt::Value respin = rt::Value::array();
                // Bounded by both the announced count and the respins really present, so a short
                // list is never read past its end.
                for (int j = 0; j < r->respinCount && static_cast<size_t>(j) < r->respins.size(); ++j) {
                    respin.push(intList(r->respins[static_cast<size_t>(j)].spinResult_1_line));
                    rew += r->respins[static_cast<size_t>(j)].rew;
                }
                properties.set("respin", respin);
            } else if (!r->scatters.empty()) {
                // Scatter cells replace those of an earlier line; the line itself adds neither a
                // reward nor a winning entry.
                scatters = r->scatters.toVector();
            } else if (r->rewindCount > 0) {
                properties.set("rewind", r->rewind);
                winning.push_back(*r);
                taskmanager->addTask(std::make_shared<TaskRewind>(*r), own + rewindPriority);
                rew += r->rew;
            } else {
                winning.push_back(*r);
                rew += r->rew;
            }
        }
        if (slides) taskmanager->addTask(std::make_shared<TaskSlider>(i, grid), own + sliderPriority);
    }
    taskmanager->addTask(std::make_shared<TaskShowSpinReward>(winning, scatters, rew), own + showRewardsPriority);
    // rew is a multiple of the bet; the win is rounded to two decimals. A rew of 0.12345 at a bet
    // of 50 is 6.1725 and becomes 6.17.
    double win = std::floor(rew * model.currentBet() * 100 + 0.5) / 100;
    taskmanager->addTask(std::make_shared<TaskSendResult>(win, winning, properties), own + sendResultPriority);
    finish();
}

// The counters go down once per evaluated spin, after the follow-up tasks have been queued.
void TaskCheckResultSpin::finish() {
    if (IGameController* g = game()) {
        GameModel& model = g->gameModel();
        if (model.isFreeGame()) model.setFreeSpinCounter(model.freeSpinCounter() - 1);
        if (model.isAutoGame()) model.setAutoSpinCounter(model.autoSpinCounter() - 1);
    }
    Task::finish();
}
