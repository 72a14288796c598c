/*
 * Configures machine 5 and extends SlotConfig's two file lists with the machine's bonus files.
 */
#include "model/game/slots/configs/ConfigMegaWheel.h"

ConfigMegaWheel::ConfigMegaWheel() {
    code = "MegaWheel";
    id = 5;
    intrigue = 20;
}

const ConfigMegaWheel& ConfigMegaWheel::getInstance() {
    static const ConfigMegaWheel* instance = new ConfigMegaWheel();
    return *instance;
}

// The base list comes first and is extended as a local copy, so the bonus file is its last entry.
std::vector<SlotConfig::SlotFile> ConfigMegaWheel::binariesArray() const {
    auto files = SlotConfig::binariesArray();
    files.push_back(bonusBinary());
    return files;
}

std::vector<SlotConfig::SlotFile> ConfigMegaWheel::imagesArray() const {
    auto files = SlotConfig::imagesArray();
    files.push_back(bonusImage());
    return files;
}
