#include "rt/platform/DesktopAdvertising.h"

#include "rt/platform/NativeJournal.h"

namespace rt {

// The program polls these two every second until the device knows the id, on
// a desktop for the whole run: the journal keeps their first call only (the
// reads are counted), so it does not grow with the run.
bool DesktopAdvertising::isSupported() {
    if (!askedSupported_) NativeJournal::note("advertising.isSupported");
    askedSupported_ = true;
    return supported_;
}

bool DesktopAdvertising::isPlatformSupported(const std::string& platform) {
    return NativeJournal::answer("advertising.isPlatformSupported " + platform, platformSupported_);
}

void DesktopAdvertising::initialisePlatform(const std::string& platform, const std::string& publisherId) {
    NativeJournal::note("advertising.initialisePlatform " + platform);
    platform_ = platform;
    publisher_ = publisherId;
}

std::optional<std::string> DesktopAdvertising::uniqueId(const std::string& kind) {
    if (askedKinds_.insert(kind).second) NativeJournal::note("advertising.uniqueId " + kind);
    ++reads_;
    return id_;
}

}  // namespace rt
