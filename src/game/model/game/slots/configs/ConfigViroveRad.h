#pragma once
// Client configuration of machine 8 ("ViroveRad").

#include "model/game/slots/SlotConfig.h"

class ConfigViroveRad : public SlotConfig {
public:
    static const ConfigViroveRad& getInstance();

private:
    ConfigViroveRad();
};
