#pragma once
// The desktop's game services: no service of its own. A test chooses whether
// the device has them and which kinds, and scripts the sign-in: a start
// answers "initialised" on the next loop turn; a sign-in succeeds on the next
// turn as the script's player, or is refused (unscripted: refused). Every
// call is noted in the native services' journal as "games.operation[ args]".

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "rt/platform/GameServicesService.h"
#include "rt/platform/StandInLoop.h"

namespace rt {

class DesktopGameServices : public GameServicesService {
public:
    bool isSupported() override;
    bool isServiceSupported(Kind kind) override;
    void initialiseService(Kind kind, const std::string& clientId) override;
    bool isSignedIn() override;
    std::string signIn(bool silently) override;
    std::optional<Player> player() override;
    void registerPlayer() override;
    void submitScore(const std::string& leaderboard, int value) override;
    void showLeaderboard(const std::string& leaderboard) override;
    void unlockAchievement(const std::string& achievement) override;
    void showAchievements() override;
    void setListener(Listener listener) override;

    void setSupported(bool on) { supported_ = on; }
    // The service kinds the device offers (Google Play alone unless set).
    void setKinds(std::set<Kind> kinds) { kinds_ = std::move(kinds); }
    // The next sign-ins succeed as this player; `refuseSignIn` undoes it.
    void signInAs(std::string id, std::string displayName);
    void refuseSignIn() { scripted_.reset(); }
    // Ends the session (the "signed out" event on the next turn).
    void signOut();
    const std::string& clientId() const { return clientId_; }

private:
    void later(std::function<void()> call);

    bool supported_ = true;
    std::set<Kind> kinds_{Kind::GooglePlay};
    std::optional<Player> scripted_, player_;
    std::string clientId_;
    Listener listener_;
    StandInLoop loop_;
};

}  // namespace rt
