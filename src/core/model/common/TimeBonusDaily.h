#pragma once
// The daily bonus: the level row's "dailyBonus" once 72000 s (20 hours) have
// passed since `lastDailyBonusTime`, which the daily wheel also writes.

#include "model/common/TimeBonus.h"
#include "rt/core/Singleton.h"

class TimeBonusDaily : public TimeBonus, public rt::Singleton<TimeBonusDaily> {
public:
    static constexpr const char* BONUS_DAILY = "bonus_daily";
    static constexpr double INTERVAL = 72000;

    // The sum of the whole "award" of every collection entry whose "count" is
    // above 0; an award that reads as no number adds nothing.
    double collectionBonus();

protected:
    void sendStatistic(const rt::Value& data) override;

private:
    friend class rt::Singleton<TimeBonusDaily>;
    TimeBonusDaily();
};
