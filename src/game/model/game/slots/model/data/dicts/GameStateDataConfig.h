#pragma once
// The fields of the broker's "gameState" answer.

#include "model/game/slots/model/data/dicts/base/DataConfig.h"

class GameStateDataConfig : public DataConfig {
public:
    static constexpr int TOTAL_USERS_COUNT = 0;

protected:
    void fill() override;
};
