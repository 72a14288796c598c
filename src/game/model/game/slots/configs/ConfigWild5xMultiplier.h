#pragma once
// Client configuration of machine 15 ("Wild5xMultiplier").

#include "model/game/slots/SlotConfig.h"

class ConfigWild5xMultiplier : public SlotConfig {
public:
    static const ConfigWild5xMultiplier& getInstance();

private:
    ConfigWild5xMultiplier();
};
