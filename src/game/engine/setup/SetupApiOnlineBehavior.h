#pragma once
// The behaviour of builds without offline play: nothing is kept or replayed.

#include "engine/setup/ISetupApiBehavior.h"

class SetupApiOnlineBehavior : public ISetupApiBehavior {
public:
    void loadOfflineSettings(bool loadUserAuthData = false) override;
    void saveOfflineData(const rt::Value& userData) override;
    void saveDataOnDevice(const rt::Value& answer) override;
    void loadUserAuthData() override;
};
