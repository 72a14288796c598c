#pragma once
// The client version of each vendor, dotted versions compared part by part as
// numbers, and the version check whose outcome goes out on the event bus.

#include <functional>
#include <string>

#include "engine/transport/HttpCallback.h"
#include "rt/core/Value.h"

class Versions {
public:
    static constexpr const char* version_web = "1.000.271";
    static constexpr const char* version_ios = "1.000.104";
    static constexpr const char* version_android = "1.000.133";
    static constexpr const char* version_amazon = "1.000.073";
    static constexpr const char* version_windows = "1.000.000";

    // The running vendor's version.
    static std::string getVersion();
    // 1, 0 or -1: the running version against the given one.
    static int compare(const std::string& version);
    // Asks the setup server for the limits (when online) and checks them.
    static void getVersions(const rt::Value& ignored = {});
    // Checks the limits (stored from the answer when it has them) and dispatches the outcome.
    static void checkVersions(const rt::Value& answer = {});

    // What the check needs of the layer above, installed at start-up by
    // the wiring (`GameApi::getClientVersions`); without it the check finds no limits.
    struct Links {
        // The setup action "getClientVersions".
        std::function<void(HttpCallback answer)> getClientVersions;
    };
    static Links& links();
    static void reset();
};
