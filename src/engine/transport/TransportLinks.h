#pragma once
// What the transport reads of parts that live above it: the current user's
// auth key, whether the application is active, the latency record. The
// application wires these at start; tests set them; reset() restores the
// stand-alone defaults (no key, active, no latency record).

#include <functional>
#include <string>

#include "rt/core/Value.h"

class TransportLinks {
public:
    static inline std::function<std::string()> authKey;
    static inline std::function<bool()> appIsActive;
    static inline std::function<void(const std::string& url, double ms)> gameRequestDelta;
    // A page function of the host-page bridge ("navigateToUrl" ...).
    static inline std::function<void(const std::string& function, const rt::Value& args)> externalCall;

    static std::string currentAuthKey();
    static bool isAppActive();
    static void addGameRequestDelta(const std::string& url, double ms);
    static void callExternal(const std::string& function, const rt::Value& args);
    static void reset();
};
