/*
 * Drives the countdown of the listed bonuses from one repeating timer, then announces the tick.
 * The list does not own its bonuses.
 */
#include "model/common/TimeBonusController.h"

#include <algorithm>

#include "engine/debug/Debug.h"
#include "engine/events/ApplicationEventType.h"
#include "engine/events/EventDispatcherFW.h"
#include "model/common/TimeBonus.h"
#include "rt/core/StaticState.h"

namespace {
const rt::StaticState::Join joinReset{"TimeBonusController", &TimeBonusController::reset};
}  // namespace

TimeBonusController::TimeBonusController() {
    timer_ = rt::Runtime::setIntervalOnCurrent(run_, TICK_MS, [this] { tick(); });
    if (!timer_) Debug::warn("TimeBonusController - no loop to tick on");
}

// The timer callback captures this, so it must not outlive the controller.
TimeBonusController::~TimeBonusController() { rt::Runtime::clearTimerOn(run_, timer_); }

void TimeBonusController::forget(const TimeBonus* bonus) {
    // Without this check, destroying a bonus could create the controller through getInstance.
    if (!exists()) return;
    auto& list = getInstance().timeBonuses_;
    list.erase(std::remove(list.begin(), list.end(), bonus), list.end());
}

void TimeBonusController::tick() {
    // Walks a copy, so changing the list during an update does not invalidate the loop.
    for (TimeBonus* bonus : std::vector<TimeBonus*>(timeBonuses_)) bonus->update();
    EventDispatcherFW::dispatchEventWith(ApplicationEventType::TIME_BONUS_TIMER_CHANGE);
}
