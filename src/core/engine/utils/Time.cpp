/*
 * Keeps two running server clocks, one in unix seconds and one shifted for display. updateTimes
 * sets both from a record, and the timer started by initialize then calls tick, which moves both
 * by the same whole seconds. While no server time has been taken, serverUnixTime falls back to the
 * device clock.
 */
#include "engine/utils/Time.h"

#include <cmath>
#include <ctime>

#include "model/common/Settings.h"
#include "rt/core/Log.h"
#include "rt/core/Numeric.h"
#include "rt/core/StaticState.h"

double Time::monotonicMs() { return rt::Runtime::hasCurrent() ? rt::Runtime::current().now() : 0; }

double Time::serverUnixTime() {
    if (serverUnixTime_ != 0) return serverUnixTime_;
    double ms = rt::Runtime::wallClockMs();
    return std::floor(ms / 1000);
}

// Does nothing without a current runtime or while the timer still runs on it, so repeated calls
// never stack tickers and count seconds twice.
void Time::initialize() {
    if (!rt::Runtime::hasCurrent() || (rt::Runtime::isCurrent(run_) && run_->timerActive(timer_))) return;
    timer_ = rt::Runtime::setIntervalOnCurrent(run_, TICK_MS, [] { tick(); });
}

void Time::tick() {
    currentTimerTick_ = monotonicMs();
    if (serverTime_ != 0) {
        // Whole seconds crossed between the readings, so late ticks lose nothing.
        double delta = std::floor(currentTimerTick_ / 1000) - std::floor(lastTimerTick_ / 1000);
        // Readings of 1999 and then 3001 ms give 3 - 1 = 2 seconds.
        serverTime_ += delta;
        serverUnixTime_ += delta;
    }
    lastTimerTick_ = currentTimerTick_;
}

double Time::deviceTimezoneOffsetMinutes() {
    if (timezoneOffsetMinutes) return timezoneOffsetMinutes();
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff counts seconds east of UTC, hence the sign change: UTC+2 has 7200 and gives -120.
    return -static_cast<double>(local.tm_gmtoff) / 60;
}

double Time::getLocalToServerTimeOffsetInSeconds() {
    double server = Settings::getSetting("SERVER_TIME_OFFSET").toNumber();
    if (!std::isfinite(server)) server = 0;
    // A setting of -180 on a device at -120 gives -3600, so the display time runs an hour ahead of
    // the unix time.
    return (server - deviceTimezoneOffsetMinutes()) * 60;
}

void Time::updateTimes(const rt::Value& record) {
    double offset = getLocalToServerTimeOffsetInSeconds();
    if (record.isObject() && record.has("stime") && !record.get("stime").isNil()) {
        // A clock outside sane years would break every date reckoned from it.
        double s = record.get("stime").toNumber();
        if (rt::saneServerClock(s)) {
            serverUnixTime_ = s;
            serverTime_ = s - offset;
        } else {
            rt::Log::error("Time - the server clock " + record.get("stime").dump(64) + " is not taken");
        }
    }
    if (record.isObject() && record.has("ndtime") && !record.get("ndtime").isNil()) {
        if (auto nd = rt::checkedUnixTime(record.get("ndtime"), "Time - next day time")) nextDayTime_ = *nd - offset;
    }
    lastTimerTick_ = monotonicMs();
}

void Time::reset() {
    // Must come before run_ is cleared, since the timer is found through it.
    rt::Runtime::clearTimerOn(run_, timer_);
    run_ = nullptr;
    serverUnixTime_ = serverTime_ = nextDayTime_ = lastTimerTick_ = currentTimerTick_ = 0;
    timezoneOffsetMinutes = nullptr;
}

static const rt::StaticState::Join joinReset{"Time", &Time::reset};
