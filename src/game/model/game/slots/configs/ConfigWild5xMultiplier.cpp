/*
 * Identifies machine 15 by code and id and changes none of the other settings taken from
 * SlotConfig.
 */
#include "model/game/slots/configs/ConfigWild5xMultiplier.h"

ConfigWild5xMultiplier::ConfigWild5xMultiplier() {
    code = "Wild5xMultiplier";
    id = 15;
}

const ConfigWild5xMultiplier& ConfigWild5xMultiplier::getInstance() {
    static const ConfigWild5xMultiplier* instance = new ConfigWild5xMultiplier();
    return *instance;
}
