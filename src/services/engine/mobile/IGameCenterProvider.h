#pragma once
// What the game-services front asks of a provider: its id table (none when
// the service could not start), whether it started, and the four calls by code.

#include <string>

class MobileSetupGameCenter;

class IGameCenterProvider {
public:
    virtual ~IGameCenterProvider() = default;
    virtual MobileSetupGameCenter* setup() const = 0;
    virtual bool initialized() const = 0;
    virtual void submitScore(const std::string& code, int value) = 0;
    virtual void publishAchievement(const std::string& code) = 0;
    virtual void showLeaderboard(const std::string& code) = 0;
    virtual void showAchievements() = 0;
};
