/*
 * Holds one application descriptor for the process and derives the build mode from its name on
 * first request, keeping that result until the descriptor is replaced.
 */
#include "engine/utils/MobileUtils.h"

#include "rt/core/StaticState.h"

MobileUtils& MobileUtils::getInstance() {
    static MobileUtils instance;
    return instance;
}

void MobileUtils::setDescriptor(const Descriptor& d) {
    getInstance().d_ = d;
    // An empty string marks the mode as not yet computed, so MODE() derives it from the new name.
    getInstance().mode_.clear();
}

void MobileUtils::reset() { setDescriptor(Descriptor{}); }

std::string MobileUtils::modeOf(const std::string& appName) {
    if (appName.find("[DEV]") != std::string::npos) return "DEVELOP";
    if (appName.find("[LOCAL]") != std::string::npos) return "LOCAL";
    return "PRODUCTION";
}

const std::string& MobileUtils::MODE() {
    if (mode_.empty()) mode_ = modeOf(d_.name);
    return mode_;
}

static const rt::StaticState::Join joinReset{"MobileUtils", &MobileUtils::reset};
