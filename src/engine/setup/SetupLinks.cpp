/*
 * Holds the hooks that device set-up calls, with defaults that append a line to a shared record,
 * so the order of calls can be read back.
 */
#include "engine/setup/SetupLinks.h"

#include "engine/data/DeviceSettingsManager.h"
#include "rt/core/StaticState.h"

namespace {
// Joins the reset at the Application level.
const rt::StaticState::Join joinReset{"SetupLinks", &SetupLinks::reset, rt::StaticState::Application};
void note(const std::string& line) { SetupLinks::record().push_back(line); }
}  // namespace

SetupLinks::SetupLinks() {
    startNativeEvents = [] { note("MobileEvents"); };
    initSetupClient = [] { note("SetupApi::init"); };
    clearOwnPlayerFieldFlags = [] { note("clearOwnPlayerFieldFlags"); };
    initUserVO = [](const std::string& id) { note("initUserVO " + id); };
    reReadUserVO = [](const std::string& id) { note("reReadUserVO " + id); };
    // This default does more than record: it also stores the id as a device setting, which
    // clearing the record does not undo.
    setOwnPlayerExternalId = [](const std::string& id) {
        note("externalID " + id);
        DeviceSettingsManager::setSetting("externalID", id);
    };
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
    // The record lives outside the hooks object, so it has to be emptied separately.
    record().clear();
}
