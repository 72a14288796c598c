#pragma once
// The framework's part of the device set-up: platform flags, the mobile
// settings, the native services in their fixed order, the device identity in
// the device settings, and a fresh configuration store built from it.

#include <functional>
#include <string>
#include <vector>

#include "rt/core/Value.h"

class MobileSetupBase {
public:
    static constexpr double IDENTITY_RETRY_MS = 1000;

    // Language codes the product refuses at start.
    static inline std::vector<std::string> LOCALES_NOT_SUPPORTED;

    // `then` runs once the configuration store is in place: at once, or, while
    // the device gives no id, after the read that finally gets one.
    static void init(std::function<void()> then);

    // The configuration store for this identity (the object handed to Settings::init).
    static rt::Value configurationStore(const std::string& deviceId, const std::string& externalId,
                                        const std::string& network, const std::string& authKey);

    static void reset();

private:
    static void prepareServices();
    static void settleIdentity(std::function<void()> then, int attempt);
    // The device's identity into the settings and the configuration store;
    // false when there is no device id yet (a retry is armed, or none can be).
    static bool identify(std::function<void()>& then, int attempt, rt::Value& store);
    // Once the identity's files are on disk: the configuration, then `then`.
    static void takeIdentity(const rt::Value& store, std::function<void()> then);
};
