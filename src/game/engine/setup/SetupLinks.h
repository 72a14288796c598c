#pragma once
// What the device set-up drives of parts that live above it: the native-events
// router and the font manager. The router installs its hook at start-up; the
// font registration keeps its default. The defaults below (kept in tests)
// record what they are given. reset() restores them.

#include <functional>
#include <string>
#include <vector>

class SetupLinks {
public:
    // `getInstance` of the native-events router `MobileEvents`.
    std::function<void()> startNativeEvents;
    // `registerApplicationFont` of the font manager.
    std::function<void(const std::string& fontName)> registerApplicationFont;

    static SetupLinks& get();
    static void reset();

    // What the default hooks recorded, in call order ("MobileEvents", "font Font_X", ...).
    static std::vector<std::string>& record();

private:
    SetupLinks();
};
