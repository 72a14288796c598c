#pragma once
// The game-services front: a provider by platform (Android's game services on
// Android phones, the logging one elsewhere), ids turned into the provider's
// codes, and every change of the own player's rating submitted to the rating
// leaderboard. Built on first use; lives for the run.

#include <memory>
#include <string>

#include "engine/events/EventDispatcher.h"
#include "engine/mobile/IGameCenterProvider.h"

class User;

class GameCenterManager {
public:
    static GameCenterManager& getInstance();
    // Whether the front has been built in this run.
    static bool exists();
    ~GameCenterManager();

    IGameCenterProvider& provider() const { return *provider_; }
    void submitScore(int leaderboardId, int value);
    void showLeaderboard(int leaderboardId);
    // The board of that name in the provider's table, the services built on first use.
    static void showLeaderboardNamed(const std::string& board);
    void publishAchievement(int achievementId);
    void showAchievements();

    static void reset();

private:
    GameCenterManager();
    void onUserValueChanged(const FwEvent& e);

    std::unique_ptr<IGameCenterProvider> provider_;
    std::weak_ptr<User> user_;
    EventToken token_{};
};
