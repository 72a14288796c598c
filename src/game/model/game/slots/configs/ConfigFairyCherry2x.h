#pragma once
// Client configuration of machine 7 ("FairyCherry2x").

#include "model/game/slots/SlotConfig.h"

class ConfigFairyCherry2x : public SlotConfig {
public:
    static const ConfigFairyCherry2x& getInstance();

private:
    ConfigFairyCherry2x();
};
