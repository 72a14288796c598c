/*
 * Keeps the event names in a vector indexed by id, while next() counts the ids up from 0.
 */
#include "engine/mobile/SetupAppsFlyer.h"

#include <stdexcept>

#include "engine/debug/Debug.h"

int SetupAppsFlyer::next() {
    if (locked_) throw std::logic_error("SetupAppsFlyer, enumerator locked");
    return enumerator_++;
}

// An index outside 0 to 12 is reported and ignored, so the table keeps its size.
void SetupAppsFlyer::registerType(int index, const std::string& code) {
    if (index < 0 || index >= static_cast<int>(codes_.size())) {
        Debug::warn("SetupAppsFlyer::registerType index [" + std::to_string(index) + "] is out of bounds");
        return;
    }
    codes_[static_cast<size_t>(index)] = code;
}

std::optional<std::string> SetupAppsFlyer::getCode(int index) const {
    if (index >= 0 && index < static_cast<int>(codes_.size())) {
        const std::string& code = codes_[static_cast<size_t>(index)];
        // Empty text marks an id with no name; its warning differs from the out-of-range one.
        if (!code.empty()) return code;
        Debug::warn("SetupAppsFlyer::getCode index [" + std::to_string(index) + "] is not set");
        return std::nullopt;
    }
    Debug::warn("SetupAppsFlyer::getCode index [" + std::to_string(index) + "] is out of bounds");
    return std::nullopt;
}
