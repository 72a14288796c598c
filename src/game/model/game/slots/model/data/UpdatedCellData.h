#pragma once
// The broker's "updatedCell" answer, one accessor per field (its power-ups read as a list, or null).

#include <string>

#include "model/game/slots/model/data/base/DataContainer.h"
#include "model/game/slots/model/data/dicts/UpdatedCellDataConfig.h"

class UpdatedCellData : public DataContainer {
public:
    using DataContainer::DataContainer;

    rt::Value availablePowerUps() const { return listAt(UpdatedCellDataConfig::AVAILABLE_POWER_UPS); }
    int charging() const { return intAt(UpdatedCellDataConfig::CHARGING); }
    int result() const { return intAt(UpdatedCellDataConfig::RESULT); }
};
