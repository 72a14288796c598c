/*
 * Configures the base class for the daily bonus and adds up the awards of owned collections. Its
 * statistics event carries the collections bonus from the server's answer, not the local sum.
 */
#include "model/common/TimeBonusDaily.h"

#include <cstdint>

#include "rt/core/Numeric.h"
#include "rt/core/StaticState.h"

namespace {
const rt::StaticState::Join joinReset{"TimeBonusDaily", &TimeBonusDaily::reset};
}  // namespace

TimeBonusDaily::TimeBonusDaily()
    : TimeBonus({BONUS_DAILY, "lastDailyBonusTime", INTERVAL, "dailyBonus", "collect_bonus_daily"}) {}

double TimeBonusDaily::collectionBonus() {
    rt::Value collections = playerField("collections");
    double sum = 0;
    auto add = [&sum](const rt::Value& entry) {
        // Negated so that a count reading as NaN is skipped as well. Counts 2, 0 and 1 with awards
        // 50, 70 and 30 give 80: an award counts once, however high its count.
        if (!(entry["count"].toNumber() > 0)) return;
        if (auto award = rt::integerOf<int64_t>(entry["award"].toNumber())) sum += static_cast<double>(*award);
    };
    if (const auto* items = collections.items()) {
        for (const rt::Value& entry : *items) add(entry);
    } else if (const auto* members = collections.members()) {
        for (const auto& m : *members) add(m.second);
    }
    return sum;
}

void TimeBonusDaily::sendStatistic(const rt::Value& data) {
    queueStatistic(data, "dailyBonus", {"collectionBonus", data["collectionsBonus"]}, "bonus.daily");
}
