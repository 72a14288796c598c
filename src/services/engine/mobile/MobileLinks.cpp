/*
 * Holds a replaceable check on the own player; `reset` assigns a fresh object into the same
 * static, so references from `get` stay valid.
 */
#include "engine/mobile/MobileLinks.h"

#include "engine/user/FwUser.h"
#include "rt/core/StaticState.h"

namespace {
const rt::StaticState::Join joinReset{"MobileLinks", &MobileLinks::reset};
}

MobileLinks::MobileLinks() {
    ownPlayerInited = [] { return FwUser::own().inited(); };
}

MobileLinks& MobileLinks::get() {
    static MobileLinks links;
    return links;
}

void MobileLinks::reset() { get() = MobileLinks(); }
