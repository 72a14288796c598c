/*
 * Numbers the used-booster fields from 0 to 6, matching the order in which fill adds them.
 */
#pragma once
// The fields of the broker's "usedBooster" answer.

#include "model/game/slots/model/data/dicts/base/DataConfig.h"

class UsedBoosterDataConfig : public DataConfig {
public:
    static constexpr int AVAILABLE_POWER_UPS = 0, RESERVED_POWER_UP = 1, CORRECT_CLICK_ID = 2, CARDS = 3,
                         POWER_UP_ID = 4, BOOSTER_DATA = 5, CHRISTMAS_BOOSTER = 6;

protected:
    void fill() override;
};
