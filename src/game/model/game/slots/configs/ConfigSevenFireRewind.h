#pragma once
// Client configuration of machine 6 ("SevenFireRewind").

#include "model/game/slots/SlotConfig.h"

class ConfigSevenFireRewind : public SlotConfig {
public:
    static const ConfigSevenFireRewind& getInstance();

private:
    ConfigSevenFireRewind();
};
