/*
 * Identifies machine 10 by code and id, with no other setting changed from SlotConfig.
 */
#include "model/game/slots/configs/ConfigTenTimesPay.h"

ConfigTenTimesPay::ConfigTenTimesPay() {
    code = "TenTimesPay";
    id = 10;
}

const ConfigTenTimesPay& ConfigTenTimesPay::getInstance() {
    static const ConfigTenTimesPay* instance = new ConfigTenTimesPay();
    return *instance;
}
