#pragma once
// Client configuration of machine 13 ("WildRespin").

#include "model/game/slots/SlotConfig.h"

class ConfigWildRespin : public SlotConfig {
public:
    static const ConfigWildRespin& getInstance();

private:
    ConfigWildRespin();
};
