#pragma once
// What the transport reads of parts that live above it: whether the
// application is active. The application wires it at start; tests set it;
// reset() restores the stand-alone default (active). The auth key is the own
// player's (`Framework::user()`).

#include <functional>
#include <string>

#include "rt/core/Value.h"

class TransportLinks {
public:
    static inline std::function<bool()> appIsActive;

    static std::string currentAuthKey();
    static bool isAppActive() { return appIsActive ? appIsActive() : true; }
    static void reset() {
        appIsActive = nullptr;
    }
};
