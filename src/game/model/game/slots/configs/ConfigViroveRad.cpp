/*
 * Identifies machine 8 by code and id and keeps SlotConfig's values for everything else.
 */
#include "model/game/slots/configs/ConfigViroveRad.h"

ConfigViroveRad::ConfigViroveRad() {
    code = "ViroveRad";
    id = 8;
}

const ConfigViroveRad& ConfigViroveRad::getInstance() {
    static const ConfigViroveRad* instance = new ConfigViroveRad();
    return *instance;
}
