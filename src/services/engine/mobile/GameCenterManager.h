#pragma once
// The game-services front: a provider by platform (Android's game services on
// Android phones, the logging one elsewhere), ids turned into the provider's
// codes, and every change of the own player's rating submitted to the rating
// leaderboard. Built on first use; lives for the run.

#include <memory>
#include <string>

#include "engine/events/EventDispatcher.h"
#include "engine/mobile/IGameCenterProvider.h"
#include "rt/core/Singleton.h"

class User;

class GameCenterManager : public rt::Singleton<GameCenterManager> {
public:
    ~GameCenterManager();

    IGameCenterProvider& provider() const { return *provider_; }
    void submitScore(int leaderboardId, int value);
    void showLeaderboard(int leaderboardId);
    // The board of that name in the provider's table, the services built on first use.
    static void showLeaderboardNamed(const std::string& board);
    void publishAchievement(int achievementId);
    void showAchievements();

private:
    friend class rt::Singleton<GameCenterManager>;
    GameCenterManager();
    void onUserValueChanged(const FwEvent& e);

    std::unique_ptr<IGameCenterProvider> provider_;
    std::weak_ptr<User> user_;
    EventToken token_{};
};
