/*
 * Builds the shared configuration of machine 1 on the first getInstance() call, overriding
 * SlotConfig's loadLocally and setting intrigue to 15.
 */
#include "model/game/slots/configs/ConfigFiveTimesMultiplier.h"

ConfigFiveTimesMultiplier::ConfigFiveTimesMultiplier() {
    code = "FiveTimesMultiplier";
    id = 1;
    loadLocally = true;
    intrigue = 15;
}

const ConfigFiveTimesMultiplier& ConfigFiveTimesMultiplier::getInstance() {
    static const ConfigFiveTimesMultiplier* instance = new ConfigFiveTimesMultiplier();
    return *instance;
}
