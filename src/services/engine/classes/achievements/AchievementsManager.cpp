/*
 * Matches the player's saved counters and statuses with the achievement table and applies server
 * answers to the resulting objects. Achievements and counters each live in two parallel vectors,
 * keys beside objects; a lookup by key scans the first and returns the object at the same index of
 * the second, so both must grow and clear together. Callbacks that may run later hold weak
 * pointers, so an answer that arrives after its target is gone is dropped.
 */
#include "engine/classes/achievements/AchievementsManager.h"

#include <cmath>

#include "Framework.h"
#include "GameApi.h"
#include "IFwApplication.h"
#include "engine/classes/achievements/Achievement.h"
#include "engine/classes/achievements/AchievementCounter.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/social/SocialNetworkEvents.h"
#include "engine/user/User.h"
#include "engine/utils/JsonUtil.h"
#include "engine/utils/Time.h"
#include "framework/SeamCheck.h"
#include "framework/SeamList.h"
#include "model/common/CommonVariables.h"
#include "rt/codec/Base64.h"
#include "rt/codec/Zlib.h"
#include "rt/core/StaticState.h"

namespace {
const rt::StaticState::Join joinReset{"AchievementsManager", &AchievementsManager::reset};
const SeamList::Join joinSeam{
    "AchievementsManager",
    [] { return StaticSeamCheck()("publishAchievement", AchievementsManager::publishAchievement).names(); }};

// "counter" and "counterChanged" arrive as numbers or as texts holding integers.
double numberOf(const rt::Value& v) {
    if (v.isNumber()) return v.asNumber();
    if (v.isString()) {
        // Text that converts to NaN or infinity counts as 0, so neither goes on to the integer
        // conversions in parseCounters.
        const double d = v.toNumber();
        return std::isfinite(d) ? d : 0;
    }
    return 0;
}
}  // namespace

// Only the static hook is cleared; the lists of a living manager are untouched.
void AchievementsManager::reset() { publishAchievement = nullptr; }

AchievementsManager::AchievementsManager() {
    // The weak copy of alive_ expires with the manager, so the handler can tell whether this still
    // exists before touching it.
    networkChanged_ = EventDispatcherFW::addEventListener(SocialNetworkEvents::SOCIAL_NETWORK_CHANGED,
                                                          [alive = std::weak_ptr<bool>(alive_), this](const FwEvent&) {
                                                              if (!alive.expired()) {
                                                                  // The lists must be emptied before build:
                                                                  // parseCounters skips fields it already knows, so
                                                                  // old counter values would otherwise survive the
                                                                  // change of network.
                                                                  achievements_.clear();
                                                                  achievementKeys_.clear();
                                                                  counters_.clear();
                                                                  counterKeys_.clear();
                                                                  build();
                                                              }
                                                          });
    // Virtual calls made during construction reach this class's own parse methods; an override in
    // a derived class takes part only in later calls.
    build();
}

AchievementsManager::~AchievementsManager() {
    EventDispatcherFW::stopListening(SocialNetworkEvents::SOCIAL_NETWORK_CHANGED, networkChanged_);
}

// Clamped at 0 because converting a negative double to an unsigned integer is undefined.
uint32_t AchievementsManager::now() { return static_cast<uint32_t>(std::max(0.0, Time::serverUnixTime())); }

void AchievementsManager::build() {
    User& user = Framework::user();
    // Counters come first because achievements attach to them by field. In the other order
    // counterOrNew would create them at 0, and parseCounters would then skip the saved values.
    parseCounters(user.get("achievementsCounters"));
    parseAchievements(CommonVariables::Achievements, user.get("achievements"));
}

void AchievementsManager::parseCounters(const rt::Value& counters) {
    if (!counters.isObject()) return;
    for (const std::string& field : counters.keys()) {
        // The first entry for a field wins; a counter already in the list keeps its value.
        if (getCounter(field)) continue;
        const rt::Value entry = counters.get(field);
        auto counter = std::make_shared<AchievementCounter>(
            field, static_cast<int32_t>(rt::Value(numberOf(entry.get("counter"))).toInt()),
            rt::Value(numberOf(entry.get("counterChanged"))).toUint());
        counters_.push_back(counter);
        counterKeys_.push_back(field);
    }
}

// Gives an achievement a counter even when the player has no saved value for its field: the new
// one starts at 0 and joins the list, so sendCounters reports it too.
std::shared_ptr<AchievementCounter> AchievementsManager::counterOrNew(const std::string& field) {
    if (auto found = getCounter(field)) return found;
    auto counter = std::make_shared<AchievementCounter>(field, 0, 0);
    counters_.push_back(counter);
    counterKeys_.push_back(field);
    return counter;
}

void AchievementsManager::parseAchievements(const rt::Value& table, const rt::Value& statuses) {
    if (!table.isContainer()) return;
    for (const std::string& key : table.keys()) {
        const rt::Value row = table.get(key);
        if (!row.isObject()) continue;
        // The lookup id comes from the table's key, so key "7" is found as 7, whatever "id" the
        // row itself holds.
        const int id = rt::Value(key).toInt();
        const rt::Value status = statuses.isObject() ? statuses.get(key) : rt::Value();
        // A repeated parse keeps the existing object and overlays only the status, so holders of
        // the pointer see the change and the attached counter stays.
        if (auto existing = getAchievement(id)) {
            if (status.isObject()) existing->parse(status);
            continue;
        }
        auto achievement = std::make_shared<Achievement>(row);
        // The status goes over the row, so where both name a key the player's value wins.
        if (status.isObject()) achievement->parse(status);
        const rt::Value field = row.get("field");
        // Rows without a field all share one counter.
        achievement->relatedCounter = counterOrNew(field.isNil() ? std::string() : field.toString());
        achievements_.push_back(achievement);
        achievementKeys_.push_back(id);
    }
}

// Adds to the counter and does not replace it: a counter at 5 given 3 ends at 8.
void AchievementsManager::updateCounter(AchievementCounter& counter, int32_t value) {
    counter.setCounter(counter.counter() + value);
    counter.setCounterChanged(now());
}

void AchievementsManager::updateCounters(const rt::Value& fields) {
    if (fields.isNil()) return;
    // Walks the known counters and not the given fields, so a field without a counter is ignored.
    for (const auto& counter : counters_)
        if (fields.isContainer() && fields.has(counter->field()))
            updateCounter(*counter, fields.get(counter->field()).toInt());
    // The totals go out even when no counter matched; only a nil argument prevents the request.
    sendCounters();
}

// Sends full totals, not increments: after 5 grew by 3, the object holds 8 for that field. It is
// encoded as JSON, compressed with zlib and then written as Base64, since the compressed bytes are
// not text.
void AchievementsManager::sendCounters() {
    rt::Value totals = rt::Value::object();
    for (const auto& counter : counters_) totals.set(counter->field(), counter->counter());
    const std::string json = JsonUtil::encode(totals);
    const rt::Bytes packed =
        rt::zlib::compress(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(json.data()), json.size()));
    const rt::Value params = rt::Value::object({{"counters", rt::base64::encode(packed)}});
    GameApi::callGame(GameApi::GAME__GET_NEW_ACHIEVEMENTS, params,
                      [alive = std::weak_ptr<bool>(alive_), this](const rt::Value& received) {
                          if (!alive.expired()) onNewAchievements(received);
                      });
}

// Applies the account part of the answer, then collects the achievements it names and announces
// them.
void AchievementsManager::onNewAchievements(const rt::Value& received) {
    const rt::Value answer = JsonUtil::decodedOrText(received);
    if (answer.isObject() && answer.get("account").isObject()) {
        User& user = Framework::user();
        // The user is updated before the parse because the statuses are read back from the user,
        // not from the answer.
        User::updateUser(answer.get("account"), user);
        parseAchievements(CommonVariables::Achievements, user.get("achievements"));
    }
    rt::Value found = rt::Value::array();
    const rt::Value list = answer.isObject() ? answer.get("achievements") : rt::Value();
    // A list that is missing or no array counts as empty. Entries without an id, or with one not
    // found in the table, are skipped.
    for (size_t i = 0; list.isArray() && i < list.size(); ++i) {
        const rt::Value id = list.at(i).get("id");
        if (id.isNil()) continue;
        auto achievement = getAchievement(id.toInt());
        if (!achievement) continue;
        // The hook may be empty, and calling an empty std::function throws.
        if (publishAchievement) publishAchievement(achievement->id);
        found.push(achievement->toRecord());
    }
    // The event goes out in both cases, so a listener must cope with one that carries no records.
    if (found.size() > 0)
        EventDispatcherFW::dispatchEventWith(FwEventType::GAME_CENTER_EVENT, found);
    else
        EventDispatcherFW::dispatchEventWith(FwEventType::GAME_CENTER_EVENT);
}

// The callback runs only when the answer confirms this very achievement; on any other answer it is
// silently dropped.
void AchievementsManager::collectReward(const std::shared_ptr<Achievement>& achievement, RewardCallback callback) {
    if (!achievement) return;
    const rt::Value params = rt::Value::object({{"idAchievements", achievement->id}});
    // The pending request does not keep the achievement alive. If a rebuild releases it meanwhile,
    // the lock fails and the answer is ignored. The lambda does not use the manager, so it needs
    // no alive check.
    std::weak_ptr<Achievement> weak = achievement;
    GameApi::callGame(
        GameApi::GAME__GET_AWARD_FOR_ACHIEVEMENTS, params,
        [weak, callback = std::move(callback)](const rt::Value& received) {
            auto achievement = weak.lock();
            const rt::Value answer = JsonUtil::decodedOrText(received);
            if (!achievement || !answer.isObject()) return;
            const rt::Value award = answer.get("awardAchievements");
            // A claim for id 7 answered with an award for id 9 changes nothing.
            if (!award.isObject() || award.get("id").isNil() || award.get("id").toInt() != achievement->id) return;
            // Marked before the callback runs, so the callback already sees the achievement as
            // awarded.
            achievement->awarded = true;
            if (callback) callback(answer);
            if (IFwApplication* app = Framework::application()) app->updateUserData();
        });
}

std::shared_ptr<Achievement> AchievementsManager::getAchievement(int id) const {
    for (size_t i = 0; i < achievementKeys_.size(); ++i)
        if (achievementKeys_[i] == id) return achievements_[i];
    return nullptr;
}

std::shared_ptr<Achievement> AchievementsManager::getAchievementByCode(const std::string& code) const {
    // Counts down with an unsigned index: the test reads i before the decrement, so three entries
    // are visited as 2, 1, 0 and an empty list ends at once.
    for (size_t i = achievements_.size(); i-- > 0;)
        if (achievements_[i]->code == code) return achievements_[i];
    return nullptr;
}

std::shared_ptr<AchievementCounter> AchievementsManager::getCounter(const std::string& field) const {
    for (size_t i = 0; i < counterKeys_.size(); ++i)
        if (counterKeys_[i] == field) return counters_[i];
    return nullptr;
}
