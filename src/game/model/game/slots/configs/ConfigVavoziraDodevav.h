/*
 * Declares the configuration of machine 14, whose two list overrides must stay const to match
 * SlotConfig's virtual methods.
 */
#pragma once
// Client configuration of machine 14 ("VavoziraDodevav").

#include "model/game/slots/SlotConfig.h"

class ConfigVavoziraDodevav : public SlotConfig {
public:
    static const ConfigVavoziraDodevav& getInstance();
    std::vector<SlotFile> binariesArray() const override;
    std::vector<SlotFile> imagesArray() const override;

private:
    ConfigVavoziraDodevav();
};
