/*
 * Declares the configuration of machine 5, which overrides both file lists because it has bonus
 * files to add.
 */
#pragma once
// Client configuration of machine 5 ("MegaWheel").

#include "model/game/slots/SlotConfig.h"

class ConfigMegaWheel : public SlotConfig {
public:
    static const ConfigMegaWheel& getInstance();
    std::vector<SlotFile> binariesArray() const override;
    std::vector<SlotFile> imagesArray() const override;

private:
    ConfigMegaWheel();
};
