/*
 * Works through one line of the drawn result as a list of symbol ids, one per reel. start() picks
 * the direction codes and fills the list; startSlide() slides the first reel that qualifies and
 * runs again on STOP_REEL, until no id qualifies and the task finishes.
 */
#include "slots/core/tasks/TaskSlider.h"

#include "model/game/slots/GameModel.h"
#include "slots/core/tasks/IGameController.h"

void TaskSlider::start() {
    Task::start();
    GameModel& model = game()->gameModel();
    if (model.currentGameId() == 12) {
        SLIDE_UP = 8;
        SLIDE_DOWN = 2;
        SLIDE_TYPE = 10;
    } else {
        SLIDE_UP = 1;
        SLIDE_DOWN = 2;
        SLIDE_TYPE = 0;
    }
    winIdsLineArr.clear();
    const auto& lines = model.lines();
    // An unknown line leaves the list empty, so the task finishes at once. A cell outside the
    // result becomes 0, which never slides, so list index and reel number stay aligned.
    if (lineId >= 0 && static_cast<size_t>(lineId) < lines.size())
        for (int cell : lines[static_cast<size_t>(lineId)])
            winIdsLineArr.push_back(
                cell >= 0 && static_cast<size_t>(cell) < spinRes.size() ? spinRes[static_cast<size_t>(cell)] : 0);
    startSlide();
}

void TaskSlider::startSlide() {
    unlisten();
    IGameController* g = game();
    for (size_t j = 0; j < winIdsLineArr.size(); ++j) {
        int id = winIdsLineArr[j];
        int direct = 0;
        if (SLIDE_TYPE == 10) {
            if (id > 10 && id < 100 && id % 10 == SLIDE_DOWN) direct = 1;
            if (id > 10 && id < 100 && id % 10 == SLIDE_UP) direct = -1;
        } else if (id > 100 && id % 100 != 0) {
            direct = id % 100 == SLIDE_DOWN ? 1 : -1;
        }
        if (direct == 0) continue;
        stopReelToken =
            g->addEventListener(IGameController::STOP_REEL, listener([this](const FwEvent&) { startSlide(); }));
        // Cleared before the slide because every pass scans from reel 0; otherwise the same reel
        // would be picked again.
        winIdsLineArr[j] = 0;
        g->slideReel(static_cast<int>(j), direct);
        return;
    }
    finish();
}

void TaskSlider::unlisten() { stopListening(IGameController::STOP_REEL, stopReelToken); }

void TaskSlider::finish() {
    unlisten();
    winIdsLineArr.clear();
    spinRes.clear();
    Task::finish();
}

void TaskSlider::destroy() { unlisten(); }
