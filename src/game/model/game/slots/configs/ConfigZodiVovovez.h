#pragma once
// Client configuration of machine 17 ("ZodiVovovez").

#include "model/game/slots/SlotConfig.h"

class ConfigZodiVovovez : public SlotConfig {
public:
    static const ConfigZodiVovovez& getInstance();

private:
    ConfigZodiVovovez();
};
