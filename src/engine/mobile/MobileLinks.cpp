/*
 * Offers a replaceable hook whose default reads the shared record at each call, so changing the
 * record changes the answer at once.
 */
#include "engine/mobile/MobileLinks.h"

#include "rt/core/StaticState.h"

namespace {
const rt::StaticState::Join joinReset{"MobileLinks", &MobileLinks::reset, rt::StaticState::Engine};
}

MobileLinks::MobileLinks() {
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
    // The record is a separate static, so replacing the hooks alone would leave its old value.
    record() = Record{};
}
