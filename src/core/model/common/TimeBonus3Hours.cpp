/*
 * Supplies the field, interval, level column and action for the base class's countdown, plus a
 * statistics event marked with the currency chips.
 */
#include "model/common/TimeBonus3Hours.h"

#include "rt/core/StaticState.h"

namespace {
const rt::StaticState::Join joinReset{"TimeBonus3Hours", &TimeBonus3Hours::reset};
}  // namespace

TimeBonus3Hours::TimeBonus3Hours()
    : TimeBonus({BONUS_3_HOURS, "last3HoursBonusTime", INTERVAL, "3hoursBonus", "collect_bonus_3_hours"}) {}

void TimeBonus3Hours::sendStatistic(const rt::Value& data) {
    queueStatistic(data, "3Hour", {"currency", "chips"}, "bonus.3Hour");
}
