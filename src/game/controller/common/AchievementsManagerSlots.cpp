/*
 * Chooses by the counter's field name whether a value replaces the count, advances a daily streak
 * or goes to the base class.
 */
#include "controller/common/AchievementsManagerSlots.h"

#include "engine/classes/achievements/AchievementCounter.h"

void AchievementsManagerSlots::updateCounter(AchievementCounter& counter, int32_t value) {
    const std::string& field = counter.field();
    if (field == "winBingo" || field == "reachLevel" || field == "winBingoOn") {
        counter.setCounter(value);
        counter.setCounterChanged(now());
    } else if (field == "consecutiveDays") {
        const uint32_t at = now();
        // A clock set back reads as no day passed.
        if (at > counter.counterChanged() && at - counter.counterChanged() > DAY_SECONDS) {
            counter.setCounter(counter.counter() + 1);
            counter.setCounterChanged(at);
        }
    } else {
        AchievementsManager::updateCounter(counter, value);
    }
}
