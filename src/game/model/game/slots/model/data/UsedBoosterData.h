/*
 * Gives typed reads of the answer to a used booster, mixing ids that default to -1 with structured
 * values handed on unchanged.
 */
#pragma once
// The broker's "usedBooster" answer, one accessor per field.

#include <string>

#include "model/game/slots/model/data/base/DataContainer.h"
#include "model/game/slots/model/data/dicts/UsedBoosterDataConfig.h"

class UsedBoosterData : public DataContainer {
public:
    using DataContainer::DataContainer;

    // Not checked to be an array, unlike the field of the same name in UpdatedCellData, which
    // reads null for anything else.
    const rt::Value& availablePowerUps() const { return objectAt(UsedBoosterDataConfig::AVAILABLE_POWER_UPS); }
    int reservedPowerUp() const { return intAt(UsedBoosterDataConfig::RESERVED_POWER_UP); }
    int correctClickId() const { return intAt(UsedBoosterDataConfig::CORRECT_CLICK_ID); }
    const rt::Value& cards() const { return objectAt(UsedBoosterDataConfig::CARDS); }
    int powerUpId() const { return intAt(UsedBoosterDataConfig::POWER_UP_ID); }
    const rt::Value& boosterData() const { return objectAt(UsedBoosterDataConfig::BOOSTER_DATA); }
    const rt::Value& christmasBooster() const { return objectAt(UsedBoosterDataConfig::CHRISTMAS_BOOSTER); }
};
