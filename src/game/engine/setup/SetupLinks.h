#pragma once
// What the device set-up drives of parts that live above it: the native-events
// router and the font manager. The router installs its hook at start-up (the
// composition root); the font registration keeps its default, which does
// nothing. reset() restores them.

#include <functional>
#include <string>
#include <vector>

#include "framework/SeamInstance.h"

class SetupLinks : public SeamInstance<SetupLinks> {
public:
    // `getInstance` of the native-events router `MobileEvents`.
    std::function<void()> startNativeEvents;
    // `registerApplicationFont` of the font manager.
    std::function<void(const std::string& fontName)> registerApplicationFont;

    // The members still holding their stand-in (logged at start in debug builds).
    static std::vector<std::string> unfilled();

private:
    friend class SeamInstance<SetupLinks>;
    SetupLinks();
};
