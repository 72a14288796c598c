/*
 * Drives one timer slot: start() clears the old timer and stores the new id for stop() and
 * pending().
 */
#include "view/popups/PopupTimer.h"

void PopupTimer::stop() { rt::Runtime::clearTimerOn(run_, *id_); }

bool PopupTimer::start(double ms, bool repeat, std::function<void()> fire) {
    stop();
    std::weak_ptr<rt::TimerId> id = id_;
    auto body = [id, repeat, fire = std::move(fire)] {
        // Zeroed before fire(), so a timer set inside fire() keeps its id.
        if (auto live = id.lock(); live && !repeat) *live = 0;
        fire();
    };
    *id_ = repeat ? rt::Runtime::setIntervalOnCurrent(run_, ms, std::move(body))
                  : rt::Runtime::setTimeoutOnCurrent(run_, ms, std::move(body));
    return pending();
}
