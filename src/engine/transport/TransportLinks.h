#pragma once
// What the transport reads of parts that live above it: the own player's auth
// key (`Framework::user()`), whether the application is active and whether the
// player uses the social network. The framework wires these at start; tests
// set them; reset() restores the stand-alone defaults (no key, active, guest).

#include <functional>
#include <string>

#include "rt/core/Value.h"

class TransportLinks {
public:
    static inline std::function<std::string()> authKey;
    static inline std::function<bool()> appIsActive;
    // `isFacebook` of the social network (the latency probes pick their server by it).
    static inline std::function<bool()> isFacebook;

    static std::string currentAuthKey();
    static bool isAppActive();
    static bool usesSocialNetwork();
    static void reset();
};
