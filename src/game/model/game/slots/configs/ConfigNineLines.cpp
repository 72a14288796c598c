/*
 * Configures machine 4 with its own intrigue and bigWin values in place of SlotConfig's.
 */
#include "model/game/slots/configs/ConfigNineLines.h"

ConfigNineLines::ConfigNineLines() {
    code = "NineLines";
    id = 4;
    intrigue = 20;
    bigWin = 15;
}

const ConfigNineLines& ConfigNineLines::getInstance() {
    static const ConfigNineLines* instance = new ConfigNineLines();
    return *instance;
}
