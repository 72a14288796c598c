/*
 * Configures machine 6 as a shared object with loadLocally on; intrigue and bigWin stay with
 * SlotConfig.
 */
#include "model/game/slots/configs/ConfigSevenFireRewind.h"

ConfigSevenFireRewind::ConfigSevenFireRewind() {
    code = "SevenFireRewind";
    id = 6;
    loadLocally = true;
}

const ConfigSevenFireRewind& ConfigSevenFireRewind::getInstance() {
    static const ConfigSevenFireRewind* instance = new ConfigSevenFireRewind();
    return *instance;
}
