#pragma once
// What the setup-server client asks of the build's behaviour: keep copies of
// live answers and replay them when the device is offline.

#include "rt/core/Value.h"

class ISetupApiBehavior {
public:
    virtual ~ISetupApiBehavior() = default;

    // Replays the stored game configuration and game data (and the stored
    // authorisation record with the flag) through SetupApi::onSettingsLoaded.
    virtual void loadOfflineSettings(bool loadUserAuthData = false) = 0;
    // Takes a user record for offline play (the registration of an offline player).
    virtual void saveOfflineData(const rt::Value& userData) = 0;
    // Stores what a live answer carries.
    virtual void saveDataOnDevice(const rt::Value& answer) = 0;
    // Replays the stored authorisation record through SetupApi::onUserAuthDataLoaded.
    virtual void loadUserAuthData() = 0;
};
