#pragma once
// Client configuration of machine 4 ("NineLines").

#include "model/game/slots/SlotConfig.h"

class ConfigNineLines : public SlotConfig {
public:
    static const ConfigNineLines& getInstance();

private:
    ConfigNineLines();
};
