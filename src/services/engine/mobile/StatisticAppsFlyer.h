#pragma once
// Install attribution: starts the attribution service once on phones (with
// the developer key of the deployment, the currency "USD" and the device id
// as user id) and sends events by their ids in the locked table. Elsewhere,
// or without a key, nothing is ever sent.

#include "engine/mobile/MobileSetupAppsFlyer.h"
#include "rt/core/Singleton.h"
#include "rt/core/Value.h"

class StatisticAppsFlyer : public rt::Singleton<StatisticAppsFlyer> {
public:
    static const SetupAppsFlyer& SETUP();
    // Builds the singleton if needed; sends when it is initialised.
    static void TrackEvent(int eventId, const rt::Value& eventData = nullptr);

    void trackEvent(int eventId, const rt::Value& eventData = nullptr);
    bool initialized() const { return initialized_; }
    const SetupAppsFlyer& setup() const { return setup_; }

    ~StatisticAppsFlyer();

private:
    friend class rt::Singleton<StatisticAppsFlyer>;
    StatisticAppsFlyer();

    MobileSetupAppsFlyer setup_;
    bool initialized_ = false;
    bool listening_ = false;
};
