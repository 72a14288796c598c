/*
 * Declares the configuration of machine 12, which adds no overrides to SlotConfig's methods.
 */
#pragma once
// Client configuration of machine 12 ("RezadavIdareriDivedi").

#include "model/game/slots/SlotConfig.h"

class ConfigRezadavIdareriDivedi : public SlotConfig {
public:
    static const ConfigRezadavIdareriDivedi& getInstance();

private:
    ConfigRezadavIdareriDivedi();
};
