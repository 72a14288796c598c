#pragma once
// The game server's clock in unix seconds. Until the server's time arrives it
// is the device's wall clock; from then on it counts whole seconds on the
// loop's monotonic timer and no longer looks at the wall clock. The display
// time is shifted so that a date built from it and shown in local time shows
// the server's wall-clock time.

#include <functional>

#include "rt/core/Runtime.h"
#include "rt/core/Value.h"

class Time {
public:
    static constexpr double TICK_MS = 1000;

    static double serverUnixTime();
    static double serverTime() { return serverTime_; }
    static double nextDayTime() { return nextDayTime_; }
    static void setNextDayTime(double t) { nextDayTime_ = t; }
    static double lastTimerTick() { return lastTimerTick_; }
    static double currentTimerTick() { return currentTimerTick_; }

    // Starts the one-second tick on the current runtime (once).
    static void initialize();
    // Takes "stime" (server unix time) and "ndtime" (next-day unix time) when present.
    static void updateTimes(const rt::Value& record);
    // (SERVER_TIME_OFFSET - the device's time-zone offset) x 60, both in minutes.
    static double getLocalToServerTimeOffsetInSeconds();

    // The device's time-zone offset in minutes (UTC minus local); tests replace it.
    static inline std::function<double()> timezoneOffsetMinutes;
    static double deviceTimezoneOffsetMinutes();

    // One step of the ticker: adds the whole seconds crossed since the last reading.
    static void tick();

    static void reset();

private:
    static double monotonicMs();

    static inline double serverUnixTime_ = 0;
    static inline double serverTime_ = 0;
    static inline double nextDayTime_ = 0;
    static inline double lastTimerTick_ = 0;
    static inline double currentTimerTick_ = 0;
    static inline rt::Runtime* run_ = nullptr;
    static inline rt::TimerId timer_ = 0;
};
