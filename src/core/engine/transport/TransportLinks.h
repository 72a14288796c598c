#pragma once
// What the transport reads of parts that live above it: the own player's auth
// key (`Framework::user()`) and whether the application is active. The
// framework wires these (the composition root calls it at start); tests set them; reset() restores the
// stand-alone defaults (no key, active).

#include <functional>
#include <string>
#include <vector>

#include "rt/core/Value.h"

class TransportLinks {
public:
    static inline std::function<std::string()> authKey;
    static inline std::function<bool()> appIsActive;

    static std::string currentAuthKey();
    static bool isAppActive();
    static void reset();
    // The members still holding their stand-in (logged at start in debug builds).
    static std::vector<std::string> unfilled();
};
