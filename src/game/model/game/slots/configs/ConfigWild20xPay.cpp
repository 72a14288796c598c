/*
 * Identifies machine 11 by code and id; the shared object is built on first use.
 */
#include "model/game/slots/configs/ConfigWild20xPay.h"

ConfigWild20xPay::ConfigWild20xPay() {
    code = "Wild20xPay";
    id = 11;
}

const ConfigWild20xPay& ConfigWild20xPay::getInstance() {
    static const ConfigWild20xPay* instance = new ConfigWild20xPay();
    return *instance;
}
