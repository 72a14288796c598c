#pragma once
// The daily bonus: the level row's "dailyBonus" once 72000 s (20 hours) have
// passed since `lastDailyBonusTime`, which the daily wheel also writes.

#include "model/common/TimeBonus.h"

class TimeBonusDaily : public TimeBonus {
public:
    static constexpr const char* BONUS_DAILY = "bonus_daily";
    static constexpr double INTERVAL = 72000;

    static TimeBonusDaily& getInstance();
    static bool exists();
    static void reset();

    double amount() override;
    void collect() override;
    // The sum of the whole "award" of every collection entry whose "count" is
    // above 0; an award that reads as no number adds nothing.
    double collectionBonus();

protected:
    void sendStatistic(const rt::Value& data) override;

private:
    TimeBonusDaily();
};
