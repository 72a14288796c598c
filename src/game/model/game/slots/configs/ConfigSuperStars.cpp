/*
 * Configures machine 2 with its own loadLocally, intrigue and bigWin; the last carries a fraction,
 * 7.5.
 */
#include "model/game/slots/configs/ConfigSuperStars.h"

ConfigSuperStars::ConfigSuperStars() {
    code = "SuperStars";
    id = 2;
    loadLocally = true;
    intrigue = 5;
    bigWin = 7.5;
}

const ConfigSuperStars& ConfigSuperStars::getInstance() {
    static const ConfigSuperStars* instance = new ConfigSuperStars();
    return *instance;
}
