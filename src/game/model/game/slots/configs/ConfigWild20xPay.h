#pragma once
// Client configuration of machine 11 ("Wild20xPay").

#include "model/game/slots/SlotConfig.h"

class ConfigWild20xPay : public SlotConfig {
public:
    static const ConfigWild20xPay& getInstance();

private:
    ConfigWild20xPay();
};
