#include "engine/mobile/MobileLinks.h"

#include "engine/events/EventDispatcherFW.h"
#include "rt/core/StaticState.h"

namespace {
const rt::StaticState::Join joinReset{"MobileLinks", &MobileLinks::reset, rt::StaticState::Engine};
}

MobileLinks::MobileLinks() {
    setPushToken = [](const std::string& token) { record().pushToken = token; };
    sendReclamIds = [] { ++record().reclamIdsSent; };
    flurryEvent = [](const std::string& type, const rt::Value& objects) {
        EventDispatcherFW::dispatchEventWith(FLURRY_LOG_EVENT, rt::Value::object({{"type", type}, {"objects", objects}}));
    };
    ownPlayerInited = [] { return record().ownPlayerInited; };
}

MobileLinks& MobileLinks::get() {
    static MobileLinks links;
    return links;
}

MobileLinks::Record& MobileLinks::record() {
    static Record r;
    return r;
}

void MobileLinks::reset() {
    get() = MobileLinks();
    record() = Record{};
}
