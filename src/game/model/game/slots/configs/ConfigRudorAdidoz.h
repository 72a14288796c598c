#pragma once
// Client configuration of machine 25 ("RudorAdidoz").

#include "model/game/slots/SlotConfig.h"

class ConfigRudorAdidoz : public SlotConfig {
public:
    static const ConfigRudorAdidoz& getInstance();

private:
    ConfigRudorAdidoz();
};
