#pragma once
// The time bonuses' ticker: every 1000 ms from its creation it updates each
// bonus of its list, in list order, and then tells
// "ApplicationEventType::TIME_BONUS_TIMER_CHANGE". The lobby creates it and
// hands it the 3-hour and the daily bonus; it runs for the rest of the run.

#include <vector>

#include "rt/core/Runtime.h"
#include "rt/core/Singleton.h"

class TimeBonus;

class TimeBonusController : public rt::Singleton<TimeBonusController> {
public:
    static constexpr double TICK_MS = 1000;

    // A bonus going away leaves the list.
    static void forget(const TimeBonus* bonus);

    ~TimeBonusController();
    TimeBonusController(const TimeBonusController&) = delete;
    TimeBonusController& operator=(const TimeBonusController&) = delete;

    const std::vector<TimeBonus*>& timeBonuses() const { return timeBonuses_; }
    void setTimeBonuses(std::vector<TimeBonus*> bonuses) { timeBonuses_ = std::move(bonuses); }

    void tick();

private:
    friend class rt::Singleton<TimeBonusController>;
    TimeBonusController();

    std::vector<TimeBonus*> timeBonuses_;
    rt::Runtime* run_ = nullptr;
    rt::TimerId timer_ = 0;
};
