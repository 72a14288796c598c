#pragma once
// The player's achievement counters and the achievements of the game data's
// table. Counters change only through updateCounters, which then sends every
// total to the server ("getNewAchievements"); the answer names the newly
// completed achievements, which are published to the device's game services
// and announced with "FwEventType::GAME_CENTER_EVENT". The lists are built
// at construction and again on every change of social network.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/events/EventDispatcher.h"
#include "rt/core/Value.h"

class Achievement;
class AchievementCounter;

class AchievementsManager {
public:
    using RewardCallback = std::function<void(const rt::Value&)>;

    AchievementsManager();
    virtual ~AchievementsManager();
    AchievementsManager(const AchievementsManager&) = delete;
    AchievementsManager& operator=(const AchievementsManager&) = delete;

    // Field -> increment: updates each known counter named, then sends all totals.
    // Nothing happens for null.
    void updateCounters(const rt::Value& fields);
    // Claims the achievement's reward ("getAwardForAchievements").
    void collectReward(const std::shared_ptr<Achievement>& achievement, RewardCallback callback = {});

    std::shared_ptr<Achievement> getAchievement(int id) const;
    // The one added last when several share the code.
    std::shared_ptr<Achievement> getAchievementByCode(const std::string& code) const;
    std::shared_ptr<AchievementCounter> getCounter(const std::string& field) const;

    const std::vector<std::shared_ptr<Achievement>>& achievementsList() const { return achievements_; }
    const std::vector<int>& achievementsKeys() const { return achievementKeys_; }
    const std::vector<std::shared_ptr<AchievementCounter>>& countersList() const { return counters_; }
    const std::vector<std::string>& countersKeys() const { return counterKeys_; }

    // The device's game services (GameCenterManager::publishAchievement); nothing until they are built.
    static inline std::function<void(int id)> publishAchievement;
    static void reset();

protected:
    virtual void updateCounter(AchievementCounter& counter, int32_t value);
    virtual void parseAchievements(const rt::Value& table, const rt::Value& statuses);
    virtual void parseCounters(const rt::Value& counters);
    // The server clock's unix seconds.
    static uint32_t now();

private:
    void build();
    void sendCounters();
    void onNewAchievements(const rt::Value& received);
    std::shared_ptr<AchievementCounter> counterOrNew(const std::string& field);

    std::vector<std::shared_ptr<Achievement>> achievements_;
    std::vector<int> achievementKeys_;
    std::vector<std::shared_ptr<AchievementCounter>> counters_;
    std::vector<std::string> counterKeys_;
    EventToken networkChanged_{};
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
