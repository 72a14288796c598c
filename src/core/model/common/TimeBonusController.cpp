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
    if (!rt::Runtime::hasCurrent()) {
        Debug::warn("TimeBonusController - no loop to tick on");
        return;
    }
    run_ = &rt::Runtime::current();
    timer_ = run_->setInterval(TICK_MS, [this] { tick(); });
}

TimeBonusController::~TimeBonusController() {
    if (timer_ && rt::Runtime::hasCurrent() && &rt::Runtime::current() == run_) run_->clearTimer(timer_);
}

void TimeBonusController::forget(const TimeBonus* bonus) {
    if (!exists()) return;
    auto& list = getInstance().timeBonuses_;
    list.erase(std::remove(list.begin(), list.end(), bonus), list.end());
}

void TimeBonusController::tick() {
    for (TimeBonus* bonus : std::vector<TimeBonus*>(timeBonuses_)) bonus->update();
    EventDispatcherFW::dispatchEventWith(ApplicationEventType::TIME_BONUS_TIMER_CHANGE);
}
