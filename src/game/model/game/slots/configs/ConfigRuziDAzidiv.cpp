/*
 * Gives machine 9 its code and id and relies on SlotConfig for the rest.
 */
#include "model/game/slots/configs/ConfigRuziDAzidiv.h"

ConfigRuziDAzidiv::ConfigRuziDAzidiv() {
    code = "RuziDAzidiv";
    id = 9;
}

const ConfigRuziDAzidiv& ConfigRuziDAzidiv::getInstance() {
    static const ConfigRuziDAzidiv* instance = new ConfigRuziDAzidiv();
    return *instance;
}
