#pragma once
// The 3-hour bonus: the level row's "3hoursBonus" once 10800 s have passed
// since `last3HoursBonusTime`.

#include "model/common/TimeBonus.h"
#include "rt/core/Singleton.h"

class TimeBonus3Hours : public TimeBonus, public rt::Singleton<TimeBonus3Hours> {
public:
    static constexpr const char* BONUS_3_HOURS = "bonus_3_hours";
    static constexpr double INTERVAL = 10800;

protected:
    void sendStatistic(const rt::Value& data) override;

private:
    friend class rt::Singleton<TimeBonus3Hours>;
    TimeBonus3Hours();
};
