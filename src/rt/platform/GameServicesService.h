#pragma once
// The platform's game services (leaderboards and achievements): whether the
// device has them, which service kinds it offers, the service's start, the
// player's sign-in and the calls that reach the service's boards and screens.
// Start and sign-in outcomes arrive later through the listener.

#include <functional>
#include <optional>
#include <string>

namespace rt {

class GameServicesService {
public:
    enum class Kind { GooglePlay, GameCenter };
    struct Player {
        std::string id, displayName;
    };
    struct Listener {
        std::function<void()> initialised;
        std::function<void()> signedIn;
        std::function<void()> signedOut;
    };

    virtual ~GameServicesService() = default;
    virtual bool isSupported() = 0;
    virtual bool isServiceSupported(Kind kind) = 0;
    virtual void initialiseService(Kind kind, const std::string& clientId) = 0;
    virtual bool isSignedIn() = 0;
    // The service's answer to the attempt, as text (for the log).
    virtual std::string signIn(bool silently) = 0;
    // The signed-in player, or none.
    virtual std::optional<Player> player() = 0;
    virtual void registerPlayer() = 0;
    virtual void submitScore(const std::string& leaderboard, int value) = 0;
    virtual void showLeaderboard(const std::string& leaderboard) = 0;
    virtual void unlockAchievement(const std::string& achievement) = 0;
    virtual void showAchievements() = 0;
    virtual void setListener(Listener listener) = 0;
};

}  // namespace rt
