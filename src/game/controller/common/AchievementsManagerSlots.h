#pragma once
// The slots game's achievements: "winBingo", "reachLevel" and "winBingoOn"
// take the value they are given, "consecutiveDays" grows by one at most once
// a day, every other counter adds its increment.

#include "engine/classes/achievements/AchievementsManager.h"

class AchievementsManagerSlots : public AchievementsManager {
public:
    static constexpr uint32_t DAY_SECONDS = 86400;

protected:
    void updateCounter(AchievementCounter& counter, int32_t value) override;
};
