#pragma once
// A journal of what the device set-up drives above it: `install()` makes the
// native-events router and the font registration of `SetupLinks` note their
// calls in order ("MobileEvents", "font Font_X", ...).

#include <string>
#include <vector>

#include "engine/setup/SetupLinks.h"

namespace testsupport {

struct SetupJournal {
    static std::vector<std::string>& record() {
        static std::vector<std::string> r;
        return r;
    }
    static void install() {
        record().clear();
        SetupLinks& links = SetupLinks::get();
        links.startNativeEvents = [] { record().push_back("MobileEvents"); };
        links.registerApplicationFont = [](const std::string& name) { record().push_back("font " + name); };
    }
};

}  // namespace testsupport
