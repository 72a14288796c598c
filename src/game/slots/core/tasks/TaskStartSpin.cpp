/*
 * Hides the gamble offer before the controller starts the reels, and finishes even when there is
 * no controller.
 */
#include "slots/core/tasks/TaskStartSpin.h"

#include "Framework.h"
#include "engine/events/ApplicationEventType.h"
#include "slots/core/tasks/IGameController.h"

void TaskStartSpin::start() {
    Task::start();
    Framework::dispatchEventWith(ApplicationEventType::SHOW_GAMBLE_BTN, rt::Value::object({{"vis", false}}));
    if (IGameController* g = game()) g->startSpin();
    finish();
}
