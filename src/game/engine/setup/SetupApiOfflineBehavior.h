#pragma once
// The behaviour of builds with offline play: live setup answers are kept in
// device files ("game_config.json", "game_data.json", "user_auth_data.json")
// and, offline, replayed through the client's own handlers wrapped under
// "localData", so an offline start raises the same events as an online one.
// The game data copy is always the whole merged set, never a partial answer.

#include "engine/setup/ISetupApiBehavior.h"

class SetupApiOfflineBehavior : public ISetupApiBehavior {
public:
    void loadOfflineSettings(bool loadUserAuthData = false) override;
    void saveOfflineData(const rt::Value& userData) override;
    void saveDataOnDevice(const rt::Value& answer) override;
    void loadUserAuthData() override;

private:
    void saveAuthData(const rt::Value& record);
};
