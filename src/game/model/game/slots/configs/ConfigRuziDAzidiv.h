#pragma once
// Client configuration of machine 9 ("RuziDAzidiv").

#include "model/game/slots/SlotConfig.h"

class ConfigRuziDAzidiv : public SlotConfig {
public:
    static const ConfigRuziDAzidiv& getInstance();

private:
    ConfigRuziDAzidiv();
};
