#include "model/common/TimeBonus3Hours.h"

#include "model/common/TimeBonusLinks.h"
#include "rt/core/StaticState.h"

namespace {
const rt::StaticState::Join joinReset{"TimeBonus3Hours", &TimeBonus3Hours::reset};
}  // namespace

TimeBonus3Hours::TimeBonus3Hours() : TimeBonus(BONUS_3_HOURS, "last3HoursBonusTime", INTERVAL) { update(); }

double TimeBonus3Hours::amount() {
    amount_ = levelAmount("3hoursBonus");
    return amount_;
}

void TimeBonus3Hours::collect() {
    if (ready()) send("collect_bonus_3_hours");
}

void TimeBonus3Hours::sendStatistic(const rt::Value& data) {
    if (!TimeBonusLinks::addEventToQueue) return;
    TimeBonusLinks::addEventToQueue(rt::Value::object({{"eid", playerField("externalID")},
                                                       {"bonusName", "3Hour"},
                                                       {"bonus", data["bonus"]},
                                                       {"currency", "chips"}}),
                                    "send", "bonus.3Hour");
}
