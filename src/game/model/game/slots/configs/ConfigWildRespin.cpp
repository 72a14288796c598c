/*
 * Identifies machine 13 by code and id, with the remaining settings left to SlotConfig.
 */
#include "model/game/slots/configs/ConfigWildRespin.h"

ConfigWildRespin::ConfigWildRespin() {
    code = "WildRespin";
    id = 13;
}

const ConfigWildRespin& ConfigWildRespin::getInstance() {
    static const ConfigWildRespin* instance = new ConfigWildRespin();
    return *instance;
}
