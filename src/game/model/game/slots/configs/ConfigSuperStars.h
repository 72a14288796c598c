#pragma once
// Client configuration of machine 2 ("SuperStars").

#include "model/game/slots/SlotConfig.h"

class ConfigSuperStars : public SlotConfig {
public:
    static const ConfigSuperStars& getInstance();

private:
    ConfigSuperStars();
};
