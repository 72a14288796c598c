#pragma once
// Client configuration of machine 3 ("IceDiamondsRespin").

#include "model/game/slots/SlotConfig.h"

class ConfigIceDiamondsRespin : public SlotConfig {
public:
    static const ConfigIceDiamondsRespin& getInstance();

private:
    ConfigIceDiamondsRespin();
};
