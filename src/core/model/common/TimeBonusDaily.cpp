#include "model/common/TimeBonusDaily.h"

#include <cstdint>

#include "model/common/TimeBonusLinks.h"
#include "rt/core/Numeric.h"
#include "rt/core/StaticState.h"

namespace {
const rt::StaticState::Join joinReset{"TimeBonusDaily", &TimeBonusDaily::reset};
}  // namespace

TimeBonusDaily::TimeBonusDaily() : TimeBonus(BONUS_DAILY, "lastDailyBonusTime", INTERVAL) { update(); }

double TimeBonusDaily::amount() {
    amount_ = levelAmount("dailyBonus");
    return amount_;
}

double TimeBonusDaily::collectionBonus() {
    rt::Value collections = playerField("collections");
    double sum = 0;
    auto add = [&sum](const rt::Value& entry) {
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

void TimeBonusDaily::collect() {
    if (ready()) send("collect_bonus_daily");
}

void TimeBonusDaily::sendStatistic(const rt::Value& data) {
    if (!TimeBonusLinks::addEventToQueue) return;
    TimeBonusLinks::addEventToQueue(rt::Value::object({{"eid", playerField("externalID")},
                                                       {"bonusName", "dailyBonus"},
                                                       {"bonus", data["bonus"]},
                                                       {"collectionBonus", data["collectionsBonus"]}}),
                                    "send", "bonus.daily");
}
