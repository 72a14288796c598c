/*
 * Plays the bonus wheel step of a spin. start builds the wheel and shows the win; the end of the
 * fast animation brings the wheel up, and the bonus game's end event finishes the task. Both
 * listeners sit on Framework, so this class removes them itself.
 */
#include "slots/core/tasks/TaskBonusGame.h"

#include "Framework.h"
#include "engine/debug/Debug.h"
#include "engine/events/ApplicationEventType.h"
#include "slots/bonus/IBonusView.h"
#include "slots/core/tasks/IGameController.h"
#include "slots/core/tasks/SpinServices.h"

void TaskBonusGame::start() {
    Task::start();
    IGameController* g = game();
    _view = g->createBonusView(bonusGame.winSector);
    g->showWinRewards({bonusGame}, true);
    fastAnimToken = Framework::addEventListener(FAST_ANIM_END_EVENT, listener([this](const FwEvent&) { showWheel(); }));
}

void TaskBonusGame::showWheel() {
    SpinServices::get().hidePaytable();
    if (fastAnimToken) Framework::removeEventListener(FAST_ANIM_END_EVENT, fastAnimToken);
    fastAnimToken = {};
    if (!_view) {
        // Without a wheel the spin goes on; its reward is in the total anyway.
        Debug::error("TaskBonusGame::showWheel - no bonus view for sector " + std::to_string(bonusGame.winSector));
        finish();
        return;
    }
    // Added before the wheel is shown, so an end event raised inside show is not missed.
    overToken = Framework::addEventListener(ApplicationEventType::BONUS_GAME_OVER,
                                            listener([this](const FwEvent&) { finish(); }));
    // finish resets _view; the local reference keeps the wheel alive until show returns.
    auto view = _view;
    game()->addBonusView(view);
    view->show();
}

void TaskBonusGame::unlisten() {
    if (fastAnimToken) Framework::removeEventListener(FAST_ANIM_END_EVENT, fastAnimToken);
    if (overToken) Framework::removeEventListener(ApplicationEventType::BONUS_GAME_OVER, overToken);
    fastAnimToken = {};
    overToken = {};
}

void TaskBonusGame::finish() {
    _view.reset();
    // Emptied tokens make a repeated call harmless, as destroy follows finish.
    unlisten();
    Task::finish();
}

void TaskBonusGame::destroy() { unlisten(); }
