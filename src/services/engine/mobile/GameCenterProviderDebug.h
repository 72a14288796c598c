#pragma once
// The provider of builds without game services: a plain id table without
// codes, started at once, every call only logged.

#include <memory>

#include "engine/mobile/IGameCenterProvider.h"
#include "engine/mobile/MobileSetupGameCenter.h"

class GameCenterProviderDebug : public IGameCenterProvider {
public:
    GameCenterProviderDebug() : setup_(std::make_unique<MobileSetupGameCenter>()) {}

    MobileSetupGameCenter* setup() const override { return setup_.get(); }
    bool initialized() const override { return true; }
    void submitScore(const std::string& code, int value) override;
    void publishAchievement(const std::string& code) override;
    void showLeaderboard(const std::string& code) override;
    void showAchievements() override;

private:
    std::unique_ptr<MobileSetupGameCenter> setup_;
};
