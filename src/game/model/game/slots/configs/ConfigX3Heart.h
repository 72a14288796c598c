#pragma once
// Client configuration of machine 19 ("3dOzire").

#include "model/game/slots/SlotConfig.h"

class ConfigX3Heart : public SlotConfig {
public:
    static const ConfigX3Heart& getInstance();

private:
    ConfigX3Heart();
};
