#pragma once
// A provider over the platform's game services: started once with a service
// and its id table, signs the player in silently when the service is up, and
// passes the four calls on only while a player is signed in.

#include <memory>
#include <string>

#include "engine/mobile/IGameCenterProvider.h"
#include "engine/mobile/MobileSetupGameCenter.h"
#include "rt/platform/GameServicesService.h"

class GameCenterProviderNative : public IGameCenterProvider {
public:
    ~GameCenterProviderNative() override;

    MobileSetupGameCenter* setup() const override { return setup_.get(); }
    bool initialized() const override { return initialized_; }
    void submitScore(const std::string& code, int value) override;
    void publishAchievement(const std::string& code) override;
    void showLeaderboard(const std::string& code) override;
    void showAchievements() override;

protected:
    GameCenterProviderNative() = default;
    void init(rt::GameServicesService::Kind service, const std::string& clientId,
              std::unique_ptr<MobileSetupGameCenter> setup);
    void signIn(bool silently = true);
    virtual const char* className() const { return "GameCenterProviderNative"; }

private:
    bool ready() const;
    void onInitialised();
    void onSignedIn();

    std::unique_ptr<MobileSetupGameCenter> setup_;
    bool initialized_ = false;
    bool listening_ = false;
};
