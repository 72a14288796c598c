/*
 * Checks the clock that follows the server's time, on a virtual runtime so that no real time
 * passes. Until an answer with a usable stime arrives, the clock reads the device's wall time;
 * after that it starts from stime, and ticks move it on by the monotonic reading. Time keeps
 * static state, so the core state is reset before and after each test, and the zone offset is
 * pinned to zero unless a test replaces it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/utils/Time.h"
#include "model/common/Settings.h"
#include "rt/core/Runtime.h"
#include "support/CoreState.h"
#include "support/VirtualRuntime.h"

namespace {

// The extra 400 ms make the rounding visible: 1700 ms later the clock is 2100 ms past the whole
// second, so it reads two seconds more, not one.
constexpr double WALL = 1700000000000.0 + 400;  // epoch ms at virtual time 0
constexpr double S = 1750000000;

class TimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetCoreState();
        Time::timezoneOffsetMinutes = [] { return 0.0; };
    }
    void TearDown() override { resetCoreState(); }
    // Moves the monotonic reading to ms.
    void at(double ms) { run.advance(ms - run.now()); }
    rt::Runtime run{testsupport::virtualClock(WALL)};
};

TEST_F(TimeTest, BeforeTheServerAnswersItIsTheDeviceClockInWholeSeconds) {
    EXPECT_EQ(Time::serverUnixTime(), std::floor(WALL / 1000));
    run.advance(1700);
    EXPECT_EQ(Time::serverUnixTime(), std::floor((WALL + 1700) / 1000));
    Time::tick();
    EXPECT_EQ(Time::serverTime(), 0);
    EXPECT_EQ(Time::serverUnixTime(), std::floor((WALL + 1700) / 1000));
}

TEST_F(TimeTest, TicksAddTheWholeSecondsCrossedBetweenReadings) {
    struct Step {
        double readingMs;
        double expected;
    };
    // Set at 0.8 s; the second boundaries at 1 s and 2 s are crossed once each.
    const Step steps[] = {{1790, S + 1}, {2810, S + 2}, {2900, S + 2}, {6100, S + 6}, {9300, S + 9}};
    // From 800 to 1790 ms only 990 ms pass, yet a second is added, because the whole seconds of
    // the readings are compared: 1 - 0. From 2900 to 6100 ms the step is 6 - 2 = 4.
    at(800);
    Time::updateTimes(rt::Value::object({{"stime", S}}));
    for (const auto& s : steps) {
        SCOPED_TRACE(s.readingMs);
        at(s.readingMs);
        Time::tick();
        EXPECT_EQ(Time::serverUnixTime(), s.expected);
        EXPECT_EQ(Time::serverTime(), s.expected);  // no offset at UTC
    }
}

TEST_F(TimeTest, ATickWithinTheSameSecondAddsNothing) {
    at(1050);
    Time::updateTimes(rt::Value::object({{"stime", S}}));
    at(1100);
    Time::tick();
    EXPECT_EQ(Time::serverUnixTime(), S);
}

TEST_F(TimeTest, TheTickerRunsEverySecondOnceInitialized) {
    Time::initialize();
    Time::initialize();  // once
    Time::updateTimes(rt::Value::object({{"stime", S}, {"ndtime", S + 3600}}));
    run.advance(5000);
    EXPECT_EQ(Time::serverUnixTime(), S + 5);
    EXPECT_EQ(Time::nextDayTime(), S + 3600);  // does not move
}

TEST_F(TimeTest, TheDisplayTimeShowsTheServersWallClockInLocalTime) {
    Time::timezoneOffsetMinutes = [] { return -180.0; };  // UTC+3
    Settings::setSetting("SERVER_TIME_OFFSET", "0");
    Time::updateTimes(rt::Value::object({{"stime", S}, {"ndtime", S + 100}}));
    EXPECT_EQ(Time::serverUnixTime(), S);
    // Zones east of UTC have a negative offset: -180 * 60 = -10800 seconds. The display times
    // shift by it, the unix time does not.
    EXPECT_EQ(Time::serverTime(), S - 10800);
    EXPECT_EQ(Time::nextDayTime(), S + 100 - 10800);
    EXPECT_EQ(Time::getLocalToServerTimeOffsetInSeconds(), 10800);
}

TEST_F(TimeTest, ARecordWithoutStimeLeavesTheClockOnTheDevice) {
    Time::updateTimes(rt::Value::object({{"ndtime", S}}));
    EXPECT_EQ(Time::nextDayTime(), S);
    EXPECT_EQ(Time::serverUnixTime(), std::floor(WALL / 1000));
    Time::updateTimes(rt::Value::object({{"stime", "not a time"}}));
    EXPECT_EQ(Time::serverTime(), 0);
}

// A clock out of sane years is not taken: the one before stays, and the dates
// reckoned from it (weekday of the shop's offers) stay whole.
TEST_F(TimeTest, AServerClockOutOfSaneYearsIsNotTaken) {
    Time::updateTimes(rt::Value::object({{"stime", S}}));
    // As seconds, 1e12 lies beyond the year 33000. The text "1e300" is refused like the number it
    // spells.
    for (const rt::Value& bad : {rt::Value(1e300), rt::Value(-5), rt::Value(1e12), rt::Value("1e300")}) {
        SCOPED_TRACE(bad.dump());
        Time::updateTimes(rt::Value::object({{"stime", bad}, {"ndtime", 1e300}}));
        EXPECT_EQ(Time::serverUnixTime(), S);
        EXPECT_EQ(Time::nextDayTime(), 0);
    }
}

}  // namespace
