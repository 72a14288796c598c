/*
 * Configures machine 25, setting intrigue to 25 and leaving bigWin and loadLocally to SlotConfig.
 */
#include "model/game/slots/configs/ConfigRudorAdidoz.h"

ConfigRudorAdidoz::ConfigRudorAdidoz() {
    code = "RudorAdidoz";
    id = 25;
    intrigue = 25;
}

const ConfigRudorAdidoz& ConfigRudorAdidoz::getInstance() {
    static const ConfigRudorAdidoz* instance = new ConfigRudorAdidoz();
    return *instance;
}
