#pragma once
// The broker's "gameState" answer, one accessor per field.

#include <string>

#include "model/game/slots/model/data/base/DataContainer.h"
#include "model/game/slots/model/data/dicts/GameStateDataConfig.h"

class GameStateData : public DataContainer {
public:
    using DataContainer::DataContainer;

    int totalUsersCount() const { return intAt(GameStateDataConfig::TOTAL_USERS_COUNT); }
};
