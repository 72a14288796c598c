#pragma once
// What the transport reads of parts that live above it: whether the
// application is active and whether the player uses the social network. The
// application wires these at start; tests set them; reset() restores the
// stand-alone defaults (active, guest). The auth key is the own player's
// (`Framework::user()`).

#include <functional>
#include <string>

#include "rt/core/Value.h"

class TransportLinks {
public:
    static inline std::function<bool()> appIsActive;
    // `isFacebook` of the social network (the latency probes pick their server by it).
    static inline std::function<bool()> isFacebook;

    static std::string currentAuthKey();
    static bool isAppActive() { return appIsActive ? appIsActive() : true; }
    static bool usesSocialNetwork() { return isFacebook ? isFacebook() : false; }
    static void reset() {
        appIsActive = nullptr;
        isFacebook = nullptr;
    }
};
