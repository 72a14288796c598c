#pragma once
// Client configuration of machine 10 ("TenTimesPay").

#include "model/game/slots/SlotConfig.h"

class ConfigTenTimesPay : public SlotConfig {
public:
    static const ConfigTenTimesPay& getInstance();

private:
    ConfigTenTimesPay();
};
