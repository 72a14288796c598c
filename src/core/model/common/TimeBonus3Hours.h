#pragma once
// The 3-hour bonus: the level row's "3hoursBonus" once 10800 s have passed
// since `last3HoursBonusTime`.

#include "model/common/TimeBonus.h"

class TimeBonus3Hours : public TimeBonus {
public:
    static constexpr const char* BONUS_3_HOURS = "bonus_3_hours";
    static constexpr double INTERVAL = 10800;

    static TimeBonus3Hours& getInstance();
    static bool exists();
    static void reset();

    double amount() override;
    void collect() override;

protected:
    void sendStatistic(const rt::Value& data) override;

private:
    TimeBonus3Hours();
};
