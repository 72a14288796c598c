#pragma once
// What the runtime tells about the machine: OS and manufacturer texts, screen,
// languages and the runtime's own capabilities. This build is the Android app,
// so the defaults present an Android phone running on the Linux machine; the
// screen comes from flags or the window, and tests set any field.

#include <string>
#include <utility>
#include <vector>

namespace rt {

struct CapabilitiesInfo {
    std::string os;            // "Linux <kernel>"; "iPhone OS 9.0 iPhone8,1" on iOS
    std::string manufacturer;  // "Android Linux" on Android
    std::string version;       // platform and version parts: "AND 32,0,0,0"
    std::string language = "en";
    std::vector<std::string> languages{"en"};
    std::string cpuArchitecture;
    std::string playerType = "Desktop";
    std::string touchscreenType = "finger";
    std::string screenColor = "color";
    double screenResolutionX = 1280;
    double screenResolutionY = 720;
    double screenDPI = 320;
    double pixelAspectRatio = 1;
    bool isDebugger = false;
};

class Capabilities {
public:
    static CapabilitiesInfo& info();
    // Back to the machine's own values (tests call it between cases).
    static void reset();
    // The game's desktop build instead of the phone: a Windows PC with a
    // mouse and no touch screen (the screen stays as it was).
    static void presentDesktop();
    // The numeric parts of `version` ("AND 32,0,0,0" gives 32, 0, 0, 0).
    static std::vector<int> versionParts();
    // Every capability as (name, value text), in the runtime's fixed order.
    static std::vector<std::pair<std::string, std::string>> list();
};

}  // namespace rt
