/*
 * Declares the configuration of machine 1, which the private constructor makes reachable through
 * getInstance() alone.
 */
#pragma once
// Client configuration of machine 1 ("FiveTimesMultiplier").

#include "model/game/slots/SlotConfig.h"

class ConfigFiveTimesMultiplier : public SlotConfig {
public:
    static const ConfigFiveTimesMultiplier& getInstance();

private:
    ConfigFiveTimesMultiplier();
};
