#pragma once
// What the transport reads of parts that live above it: whether the
// application is active, the latency record, the host-page bridge. The
// application wires these at start; tests set them; reset() restores the
// stand-alone defaults (active, no latency record). The auth key is the own
// player's (`Framework::user()`).

#include <functional>
#include <string>

#include "rt/core/Value.h"

class TransportLinks {
public:
    static inline std::function<bool()> appIsActive;
    static inline std::function<void(const std::string& url, double ms)> gameRequestDelta;
    // A page function of the host-page bridge ("navigateToUrl" ...).
    static inline std::function<void(const std::string& function, const rt::Value& args)> externalCall;

    static std::string currentAuthKey();
    static bool isAppActive() { return appIsActive ? appIsActive() : true; }
    static void addGameRequestDelta(const std::string& url, double ms) {
        if (gameRequestDelta) gameRequestDelta(url, ms);
    }
    static void callExternal(const std::string& function, const rt::Value& args) {
        if (externalCall) externalCall(function, args);
    }
    static void reset() {
        appIsActive = nullptr;
        gameRequestDelta = nullptr;
        externalCall = nullptr;
    }
};
