#pragma once
// What the phone-service wrappers read of the own player: whether it is
// initialised (its own social profile has loaded). reset() restores it.

#include <functional>
#include <string>

#include "rt/core/Value.h"

class MobileLinks {
public:
    static constexpr const char* EXTERNAL_USER_DATA_LOADED = "SocialNetworkEvents::EXTERNAL_USER_DATA_LOADED";

    // `inited` of the own player.
    std::function<bool()> ownPlayerInited;

    static MobileLinks& get();
    static void reset();

private:
    MobileLinks();
};
