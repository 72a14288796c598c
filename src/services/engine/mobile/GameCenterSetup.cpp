/*
 * Hands out ids counting up from 0 and keeps a code for each. Three `next` calls give 0, 1 and 2,
 * and `makeCodes` then makes three slots for `registerType` to fill.
 */
#include "engine/mobile/GameCenterSetup.h"

#include <stdexcept>

#include "engine/debug/Debug.h"

int GameCenterSetup::next() {
    if (locked_) throw std::logic_error(LOCKED_MESSAGE);
    return enumerator_++;
}

std::string GameCenterSetup::getCode(int index) const {
    if (index >= 0 && static_cast<size_t>(index) < codes_.size()) {
        const std::string& code = codes_[static_cast<size_t>(index)];
        if (code.empty()) Debug::warn("GameCenterSetup::getCode index [" + std::to_string(index) + "] is not set");
        return code;
    }
    Debug::warn("GameCenterSetup::getCode index [" + std::to_string(index) + "] is out of bounds");
    return "";
}

void GameCenterSetup::registerType(int index, const std::string& code) {
    // Ids without a slot are ignored silently, which includes every id before `makeCodes` has run.
    if (index >= 0 && static_cast<size_t>(index) < codes_.size()) codes_[static_cast<size_t>(index)] = code;
}
