#include "engine/setup/SetupLinks.h"

#include "rt/core/StaticState.h"

namespace {
const rt::StaticState::Join joinReset{"SetupLinks", &SetupLinks::reset};
void note(const std::string& line) { SetupLinks::record().push_back(line); }
}  // namespace

SetupLinks::SetupLinks() {
    startNativeEvents = [] { note("MobileEvents"); };
    registerApplicationFont = [](const std::string& name) { note("font " + name); };
}

SetupLinks& SetupLinks::get() {
    static SetupLinks links;
    return links;
}

std::vector<std::string>& SetupLinks::record() {
    static std::vector<std::string> r;
    return r;
}

void SetupLinks::reset() {
    get() = SetupLinks();
    record().clear();
}
