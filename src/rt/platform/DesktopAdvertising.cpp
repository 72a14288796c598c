#include "rt/platform/DesktopAdvertising.h"

#include "rt/platform/NativeJournal.h"

namespace rt {

bool DesktopAdvertising::isSupported() {
    NativeJournal::note("advertising.isSupported");
    return supported_;
}

bool DesktopAdvertising::isPlatformSupported(const std::string& platform) {
    NativeJournal::note("advertising.isPlatformSupported " + platform);
    return platformSupported_;
}

void DesktopAdvertising::initialisePlatform(const std::string& platform, const std::string& publisherId) {
    NativeJournal::note("advertising.initialisePlatform " + platform);
    platform_ = platform;
    publisher_ = publisherId;
}

std::optional<std::string> DesktopAdvertising::uniqueId(const std::string& kind) {
    NativeJournal::note("advertising.uniqueId " + kind);
    ++reads_;
    return id_;
}

}  // namespace rt
