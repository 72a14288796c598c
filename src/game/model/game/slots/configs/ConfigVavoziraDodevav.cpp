/*
 * Configures machine 14 and adds its bonus binary and bonus image to the file lists that
 * SlotConfig builds.
 */
#include "model/game/slots/configs/ConfigVavoziraDodevav.h"

ConfigVavoziraDodevav::ConfigVavoziraDodevav() {
    code = "VavoziraDodevav";
    id = 14;
    intrigue = 25;
}

const ConfigVavoziraDodevav& ConfigVavoziraDodevav::getInstance() {
    static const ConfigVavoziraDodevav* instance = new ConfigVavoziraDodevav();
    return *instance;
}

// Starting from the base list keeps the common files; returning bonusBinary() alone would drop
// them.
std::vector<SlotConfig::SlotFile> ConfigVavoziraDodevav::binariesArray() const {
    auto files = SlotConfig::binariesArray();
    files.push_back(bonusBinary());
    return files;
}

std::vector<SlotConfig::SlotFile> ConfigVavoziraDodevav::imagesArray() const {
    auto files = SlotConfig::imagesArray();
    files.push_back(bonusImage());
    return files;
}
