/*
 * Connects the game to a game-services provider chosen once, at construction. Calls come in with
 * numeric ids, are turned into codes by the provider's table and passed on; without a table they
 * do nothing. Value changes of the shared user take the same path through `onUserValueChanged`,
 * which finds the id by name.
 */
#include "engine/mobile/GameCenterManager.h"

#include <cctype>

#include "Framework.h"
#include "engine/mobile/GameCenterProviderAndroid.h"
#include "engine/mobile/GameCenterProviderDebug.h"
#include "engine/mobile/MobileSetupGameCenter.h"
#include "engine/user/User.h"
#include "engine/user/UserConsts.h"
#include "engine/utils/CapabilitiesFW.h"
#include "model/common/Settings.h"
#include "rt/core/Numeric.h"
#include "rt/core/StaticState.h"
#include "rt/core/Value.h"

namespace {
const rt::StaticState::Join joinReset{"GameCenterManager", &GameCenterManager::reset};
}  // namespace

GameCenterManager::GameCenterManager() {
    // Amazon and iOS have no provider of their own here.
    if (Settings::MOBILE && CapabilitiesFW::isAndroid()) provider_ = std::make_unique<GameCenterProviderAndroid>();
    // An Android provider that could not start still counts as a provider, so this fallback does
    // not replace it.
    if (!provider_) provider_ = std::make_unique<GameCenterProviderDebug>();
    std::shared_ptr<User> user = Framework::sharedUser();
    // This is the only place that subscribes: with no shared user yet, score changes are not
    // followed by this instance.
    if (!user) return;
    user_ = user;
    token_ =
        user->addEventListener(UserConsts::EVENT_VALUE_CHANGED, [this](const FwEvent& e) { onUserValueChanged(e); });
}

GameCenterManager::~GameCenterManager() {
    // The weak pointer does not keep the user alive; if it is already gone, there is nothing to
    // unsubscribe from.
    if (auto user = user_.lock()) user->removeEventListener(UserConsts::EVENT_VALUE_CHANGED, token_);
}

void GameCenterManager::onUserValueChanged(const FwEvent& e) {
    if (e.data.isNil() || !provider_->initialized() || !provider_->setup()) return;
    // The field name picks the board: a field "Rating" becomes "leaderboard_rating". Fields whose
    // name is not in the table are ignored.
    std::string name = "leaderboard_" + e.data.get("field").toString();
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::optional<int> id = provider_->setup()->idOf(name);
    if (!id) return;
    // A value that yields no int is submitted as 0.
    int value = rt::integerOf<int>(e.data.get("value").toNumber()).value_or(0);
    submitScore(*id, value);
}

void GameCenterManager::submitScore(int leaderboardId, int value) {
    if (auto* setup = provider_->setup()) provider_->submitScore(setup->getCode(leaderboardId), value);
}

void GameCenterManager::showLeaderboard(int leaderboardId) {
    if (auto* setup = provider_->setup()) provider_->showLeaderboard(setup->getCode(leaderboardId));
}

void GameCenterManager::publishAchievement(int achievementId) {
    if (auto* setup = provider_->setup()) provider_->publishAchievement(setup->getCode(achievementId));
}

void GameCenterManager::showAchievements() { provider_->showAchievements(); }

void GameCenterManager::showLeaderboardNamed(const std::string& board) {
    GameCenterManager& games = getInstance();
    if (MobileSetupGameCenter* setup = games.provider().setup())
        if (std::optional<int> id = setup->idOf(board)) games.showLeaderboard(*id);
}
