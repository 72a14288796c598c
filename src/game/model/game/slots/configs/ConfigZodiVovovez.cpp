/*
 * Identifies machine 17 by code and id and keeps SlotConfig's other settings unchanged.
 */
#include "model/game/slots/configs/ConfigZodiVovovez.h"

ConfigZodiVovovez::ConfigZodiVovovez() {
    code = "ZodiVovovez";
    id = 17;
}

const ConfigZodiVovovez& ConfigZodiVovovez::getInstance() {
    static const ConfigZodiVovovez* instance = new ConfigZodiVovovez();
    return *instance;
}
