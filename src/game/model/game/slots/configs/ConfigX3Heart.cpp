/*
 * Configures machine 19, whose code "3dOzire" differs from the class name, with intrigue 25.
 */
#include "model/game/slots/configs/ConfigX3Heart.h"

ConfigX3Heart::ConfigX3Heart() {
    code = "3dOzire";
    id = 19;
    intrigue = 25;
}

const ConfigX3Heart& ConfigX3Heart::getInstance() {
    static const ConfigX3Heart* instance = new ConfigX3Heart();
    return *instance;
}
