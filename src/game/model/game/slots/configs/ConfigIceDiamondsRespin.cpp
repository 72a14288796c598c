/*
 * Builds the shared configuration of machine 3 on first use, with loadLocally switched on and
 * intrigue left to SlotConfig.
 */
#include "model/game/slots/configs/ConfigIceDiamondsRespin.h"

ConfigIceDiamondsRespin::ConfigIceDiamondsRespin() {
    code = "IceDiamondsRespin";
    id = 3;
    loadLocally = true;
}

const ConfigIceDiamondsRespin& ConfigIceDiamondsRespin::getInstance() {
    static const ConfigIceDiamondsRespin* instance = new ConfigIceDiamondsRespin();
    return *instance;
}
