#pragma once
// The fields of the broker's "updatedCell" answer.

#include "model/game/slots/model/data/dicts/base/DataConfig.h"

class UpdatedCellDataConfig : public DataConfig {
public:
    static constexpr int AVAILABLE_POWER_UPS = 0, CHARGING = 1, RESULT = 2;

protected:
    void fill() override;
};
