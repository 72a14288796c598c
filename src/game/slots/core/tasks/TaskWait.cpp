#include "slots/core/tasks/TaskWait.h"

#include <algorithm>

#include "Framework.h"
#include "GameFacade.h"
#include "engine/debug/Debug.h"
#include "engine/events/ApplicationEventType.h"
#include "engine/user/User.h"
#include "model/game/slots/GameModel.h"
#include "model/game/slots/HallModel.h"
#include "model/game/slots/ScenarioManager.h"
#include "slots/core/tasks/IGameController.h"
#include "slots/core/tasks/SpinReportQueue.h"
#include "slots/core/tasks/SpinServices.h"

void TaskWait::start() {
    Task::start();
    IGameController* g = game();
    g->waitStarted();
    GameModel& model = g->gameModel();
    auto& services = SpinServices::get();
    if (g->promoSpinCounter() == 100) services.showNextPromo("100spin");
    double stake = model.currentBet();
    if (stake > 0 && model.lastWin() / stake >= 10) services.showNextPromo("win_x10");
    // Make the stake affordable.
    while (model.credits() < model.currentBet() && model.betPos() > 0) model.setBetPos(model.betPos() - 1);
    if (!services.appIsActive()) model.setIsAutoGame(false);
    if (model.isGameWithoutUser()) {
        double pause = model.lastWin() > 0 ? AUTO_WIN_PAUSE : model.autoTime();
        // A big win counts up and goes before the next spin is taken.
        pause = std::max(pause, g->bigWinSecondsLeft());
        timeOut = delay(pause, [this] { autoFinish(); });
    }
}

void TaskWait::autoFinish() {
    timeOut = 0;
    if (game() && game()->gameModel().isGameWithoutUser()) finish();
}

void TaskWait::finish() {
    IGameController* g = game();
    if (!g) {
        Task::finish();
        return;
    }
    GameModel& model = g->gameModel();
    auto& services = SpinServices::get();
    // Offline no spin starts: nothing is staked or drawn, so nothing waits for a
    // report, and the player stays free to leave the machine. The task stays current.
    // Kept reports go first, so their answers cannot overtake a new spin's.
    SpinReportQueue::flush();
    if (!services.connectionAvailable() || SpinReportQueue::waiting()) {
        model.setIsAutoGame(false);
        Debug::warn("TaskWait::finish - offline: the spin is not started");
        services.showMessage(services.T("menu_faild_connect_msg"), services.T("connection_problem"));
        return;
    }
    ScenarioManager* scenarios = GameFacade::scenarioManager();
    if (scenarios && scenarios->curScenario() && model.currentHallModel())
        scenarios->prepareSubstitutes(*model.currentHallModel(), model);

    if (model.isFreeGame()) {
        g->showStopBtn();
        Task::finish();
        return;
    }
    double stake = model.currentBet();
    if (model.credits() >= stake) {
        Framework::dispatchEventWith(ApplicationEventType::USER_FAKE_UPDATE,
                                     rt::Value::object({{"credits", -stake}, {"rating", stake}}));
        g->showStopBtn();
        Task::finish();
        return;
    }
    // Out of credits: no spin; the task stays current and running.
    if (!services.showNextPromo("out_of_credits")) services.showPopup("view.popups.common::NotEnoughCreditsDialog");
    const auto& bets = model.currentHallModel() ? model.currentHallModel()->betValues() : std::vector<double>{};
    bool belowMin = !bets.empty() && model.credits() < bets.front();
    services.addEventToQueue(rt::Value::object({{"eid", Framework::user().externalIDClean()},
                                                {"level", model.level()},
                                                {"gameId", model.currentGameId()},
                                                {"spin", stake},
                                                {"ihcua", model.credits()},
                                                {"isMinSpin", belowMin ? 1 : 0}}),
                             "send", "user.bankrupt");
}

void TaskWait::destroy() { cancel(timeOut); }
