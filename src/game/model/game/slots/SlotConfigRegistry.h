#pragma once
// The machines' client configurations by code and id: one row per machine,
// each under the name of the class it once was (ConfigNineLines and the
// others). Each row's instance is made once and lives as long as the program;
// reset empties the registry only.

#include <string_view>

#include "model/game/slots/SlotConfig.h"

class SlotConfigRegistry {
public:
    // Registers every machine's configuration under its codes.
    static void init();
    static const SlotConfig* getConfigByCode(std::string_view code);
    // The configuration whose id matches, as registered under its own code.
    static const SlotConfig* getConfigById(int id);
    // The one configuration of the row named; null for a name no row has.
    static const SlotConfig* getConfigByClass(std::string_view className);
    // Empties the registry (tests).
    static void reset();
};
