#include "engine/social/Friends.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/data/SharedObjectManager.h"
#include "engine/debug/Debug.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/mobile/Statistic.h"
#include "engine/social/SocialLinks.h"
#include "engine/social/SocialNetworkBase.h"
#include "engine/social/SocialNetworkEvents.h"
#include "engine/social/SocialNetworkUtils.h"
#include "engine/user/User.h"
#include "engine/utils/StringUtils.h"
#include "engine/utils/Time.h"
#include "model/common/Settings.h"
#include "rt/core/Runtime.h"
#include "rt/core/StaticState.h"

namespace {
struct State {
    Friends::Ids all, inApp, notInApp, gifted, notGifted, helpRequested, notHelpRequested, invited, blackList;
    bool loading = false;
    rt::Runtime* run = nullptr;
    rt::TimerId poll = 0;
    // The load in flight: a reply or a failure ends it once.
    std::shared_ptr<bool> pending;
};
State& st() {
    static State s;
    return s;
}
const rt::StaticState::Join joinReset{"Friends", &Friends::reset};

std::shared_ptr<User> registered(const std::string& id) {
    auto& users = SocialNetworkBase::Users();
    auto at = users.find(id);
    return at == users.end() ? nullptr : at->second;
}
}  // namespace

Friends::Ids& Friends::allFriends() { return st().all; }
Friends::Ids& Friends::inAppFriends() { return st().inApp; }
Friends::Ids& Friends::notInAppFriends() { return st().notInApp; }
Friends::Ids& Friends::giftedFriends() { return st().gifted; }
Friends::Ids& Friends::notGiftedFriends() { return st().notGifted; }
Friends::Ids& Friends::helpRequestedFriends() { return st().helpRequested; }
Friends::Ids& Friends::notHelpRequestedFriends() { return st().notHelpRequested; }
Friends::Ids& Friends::invitedFriends() { return st().invited; }
Friends::Ids& Friends::blackList() { return st().blackList; }
bool Friends::loading() { return st().loading; }
bool Friends::statusPollRunning() { return st().run != nullptr; }

bool Friends::isFriend(const std::string& externalID) {
    const auto& all = st().all;
    return std::find(all.begin(), all.end(), externalID) != all.end();
}

Friends::Ids Friends::getList(const std::string& listName) {
    State& s = st();
    if (listName == FRIENDS_NOT_IN_APP) {
        Ids out;
        for (const auto& id : s.notInApp)
            if (std::find(s.invited.begin(), s.invited.end(), id) == s.invited.end()) out.push_back(id);
        return out;
    }
    if (listName == FRIENDS_NOT_GIFTED) return s.notGifted;
    if (listName == FRIENDS_NOT_HELP_REQUESTED) return s.notHelpRequested;
    return s.all;
}

void Friends::updateFriendsLists() {
    State& s = st();
    s.all = SocialNetworkBase::getUsersIDs("full");
    s.inApp = SocialNetworkBase::getUsersIDs("app");
    s.notInApp = SocialNetworkBase::getUsersIDs("notapp");
    s.blackList = SocialNetworkBase::BlackList();
    s.gifted.clear();
    s.notGifted.clear();
    s.helpRequested.clear();
    s.notHelpRequested.clear();
    for (const auto& id : s.all) {
        auto user = registered(id);
        if (!user) continue;
        if (user->gift() == 0)
            s.gifted.push_back(id);
        else if (user->isApp())
            s.notGifted.push_back(id);
        if (user->helpRequest() == 0)
            s.helpRequested.push_back(id);
        else if (user->isApp())
            s.notHelpRequested.push_back(id);
    }
}

void Friends::loadFriendsInfo() {
    State& s = st();
    if (friendsLoaded || s.loading) return;
    s.loading = true;
    auto tokens = std::make_shared<std::pair<EventToken, EventToken>>();
    auto stopListening = [tokens] {
        EventDispatcherFW::stopListening(SocialNetworkEvents::EXTERNAL_FRIENDS_DATA_LOADED, tokens->first);
        EventDispatcherFW::stopListening(SocialNetworkEvents::EXTERNAL_FRIENDS_DATA_LOAD_FAILED, tokens->second);
    };
    tokens->second = EventDispatcherFW::addEventListener(SocialNetworkEvents::EXTERNAL_FRIENDS_DATA_LOAD_FAILED,
                                                         [stopListening](const FwEvent&) {
                                                             stopListening();
                                                             st().loading = false;
                                                         });
    tokens->first = EventDispatcherFW::addEventListener(
        SocialNetworkEvents::EXTERNAL_FRIENDS_DATA_LOADED, [stopListening](const FwEvent&) {
            stopListening();
            EventDispatcherFW::dispatchEventWith(SocialNetworkEvents::EXTERNAL_FRIENDS_DATA_READY);
            updateFriendsLists();
            Statistic::sendUserInitialDataFriends();
            const Ids& ids = SocialNetworkBase::isFacebook() ? st().inApp : st().all;
            if (ids.empty()) return finish(rt::Value::null());
            auto pending = std::make_shared<bool>(true);
            st().pending = pending;
            auto once = [pending](const rt::Value& reply) {
                if (!*pending || st().pending != pending) return;
                *pending = false;
                st().pending.reset();
                finish(reply);
            };
            // A failed request ends the load as if nothing had come back, so a
            // caller waiting for the lists always hears the ready event.
            SocialLinks::get().callGame(
                "getFriendsInfo", rt::Value::object({{"ids", StringUtils::join(ids, ",")}}),
                HttpCallback([once](const rt::Value& reply) { once(SocialNetworkUtils::decodeReply(reply)); }),
                HttpCallback([once](const rt::Value&) {
                    Debug::warn("Friends: getFriendsInfo failed");
                    once(rt::Value::null());
                }));
        });
    SocialNetworkBase::loadFriendsList();
}

void Friends::finish(const rt::Value& reply) {
    if (reply.isObject() && reply.has("error")) {
        rt::Value error = reply.get("error");
        SocialLinks::get().showMessage(error.isString() ? error.asString() : error.toString());
    } else if (reply.isObject()) {
        rt::Value friends = reply.get("friends");
        if (friends.isObject()) {
            for (const auto& id : st().all) {
                auto user = registered(id);
                if (!user || !friends.has(id)) continue;
                User::updateUser(friends.get(id), *user);
            }
        }
    }
    updateFriendsLists();
    friendsLoaded = true;
    st().loading = false;
    EventDispatcherFW::dispatchEventWith(SocialNetworkEvents::INTERNAL_FRIENDS_DATA_READY);
    State& s = st();
    if (!s.run) s.poll = rt::Runtime::setIntervalOnCurrent(s.run, STATUS_POLL_MS, [] { loadFriendsStatus(); });
}

void Friends::loadFriendsStatus() {
    SocialLinks::get().callGame("getUsersStatus",
                                rt::Value::object({{"externalIds", StringUtils::join(st().inApp, ",")}}),
                                HttpCallback([](const rt::Value& answer) {
                                    rt::Value reply = SocialNetworkUtils::decodeReply(answer);
                                    if (reply.isNil()) return;
                                    if (reply.isObject()) {
                                        for (const auto& key : reply.keys())
                                            if (auto user = registered(key)) User::updateUser(reply.get(key), *user);
                                    }
                                    EventDispatcherFW::dispatchEventWith(FwEventType::FRIENDS_STATUS_UPDATED);
                                }),
                                {});
}

int Friends::MAX_FEEDS_COUNT_PER_DAY() {
    double v = Settings::MAX_FEEDS_COUNT_PER_DAY();
    return std::isfinite(v) && Settings::hasSetting("MAX_FEEDS_COUNT_PER_DAY") ? static_cast<int>(v) : 3;
}

namespace {

bool gShowByMap = false, gShowByScore = false;

double feedsNow() { return Time::serverUnixTime(); }

bool beatenAllowed(const char* entry, bool flag) {
    rt::Value all = SharedObjectManager::getData(Friends::FEEDS_COUNTER_KEY);
    rt::Value e = all.isObject() ? all.get(entry) : rt::Value();
    if (e.isObject() && e.has("counter") && e.get("counter").toNumber() >= Friends::MAX_FEEDS_COUNT_PER_DAY() &&
        feedsNow() - e.get("date").toNumber() < Friends::FEEDS_INTERVAL)
        return false;
    return flag;
}

void beatenWrite(const char* entry, bool show, bool& flag) {
    rt::Value all = SharedObjectManager::getData(Friends::FEEDS_COUNTER_KEY);
    all = all.isObject() ? all.shallowCopy() : rt::Value::object();
    rt::Value e = all.get(entry);
    const double now = feedsNow();
    if (!e.isObject() || !e.has("counter") || !e.has("date") ||
        now - e.get("date").toNumber() >= Friends::FEEDS_INTERVAL)
        all.set(entry, rt::Value::object({{"date", now}, {"counter", 0}}));
    SharedObjectManager::setData(Friends::FEEDS_COUNTER_KEY, all);
    flag = show;
}

}  // namespace

bool Friends::showBeatenFriendsByMap() { return beatenAllowed(BEATEN_BY_MAP, gShowByMap); }
void Friends::setShowBeatenFriendsByMap(bool show) { beatenWrite(BEATEN_BY_MAP, show, gShowByMap); }
bool Friends::showBeatenFriendsByScore() { return beatenAllowed(BEATEN_BY_SCORE, gShowByScore); }
void Friends::setShowBeatenFriendsByScore(bool show) { beatenWrite(BEATEN_BY_SCORE, show, gShowByScore); }

void Friends::reset() {
    State& s = st();
    rt::Runtime::clearTimerOn(s.run, s.poll);
    if (s.pending) *s.pending = false;
    s = State{};
    friendsLoaded = false;
    gShowByMap = gShowByScore = false;
}
