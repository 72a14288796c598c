/*
 * Sets only the code and id of machine 7; the other settings stay as SlotConfig leaves them.
 */
#include "model/game/slots/configs/ConfigFairyCherry2x.h"

ConfigFairyCherry2x::ConfigFairyCherry2x() {
    code = "FairyCherry2x";
    id = 7;
}

const ConfigFairyCherry2x& ConfigFairyCherry2x::getInstance() {
    static const ConfigFairyCherry2x* instance = new ConfigFairyCherry2x();
    return *instance;
}
