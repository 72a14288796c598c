/*
 * Collects external ids that still need a profile and works through them in small batches on a
 * repeating timer. addIDToPool queues an id; drain takes a batch off the queue, marks its ids as
 * handled through stillNeeded, asks the server store and passes what remains to the current
 * network's processor. The lists, the timer and its runtime share one State, which reset clears.
 * Until init has run on a runtime, ids are queued but no timer drains them.
 */
#include "engine/social/SocialNetworkPool.h"

#include <algorithm>
#include <memory>

#include "engine/events/EventDispatcherFW.h"
#include "engine/social/SocialNetworkBase.h"
#include "engine/social/SocialNetworkEvents.h"
#include "engine/social/SocialNetworkUtils.h"
#include "engine/transport/HttpChecker.h"
#include "engine/user/User.h"
#include "engine/utils/ObjectUtils.h"
#include "engine/utils/StringUtils.h"
#include "model/common/Settings.h"
#include "rt/core/Runtime.h"
#include "rt/core/StaticState.h"

namespace {
struct State {
    std::vector<std::string> updatePool, updatedIDs;
    rt::Runtime* run = nullptr;
    rt::TimerId timer = 0;
    double period = 0;
};
// A function-local static, so the state exists even if another static initialiser reaches for it
// first.
State& st() {
    static State s;
    return s;
}
const rt::StaticState::Join joinReset{"SocialNetworkPool", &SocialNetworkPool::reset};

// The ids whose player still lacks a name or a picture; ids without a player are dropped.
std::vector<std::string> stillNeeded(const std::vector<std::string>& ids) {
    std::vector<std::string> needed;
    for (const std::string& id : ids) {
        auto user = SocialNetworkBase::getUser(id, Settings::NETWORK());
        if (!user) continue;
        // Recorded before the store is asked, so addIDToPool cannot queue the id again while its
        // request is under way.
        if (!StringUtils::contains(st().updatedIDs, id)) st().updatedIDs.push_back(id);
        if (user->firstName().empty() || user->photo().empty()) needed.push_back(id);
    }
    return needed;
}

void announce() { EventDispatcherFW::dispatchEventWith(SocialNetworkEvents::EXTERNAL_USERS_DATA_LOADED); }
}  // namespace

void SocialNetworkPool::init() {
    State& s = st();
    if (!rt::Runtime::hasCurrent() || rt::Runtime::isCurrent(s.run)) return;
    // Read once at the start: a later change of network leaves the running timer's period as it
    // is.
    s.period = SocialNetworkBase::isFacebook() ? PERIOD_FACEBOOK_MS : PERIOD_MS;
    // A timer of a runtime that is gone went with it.
    s.timer = rt::Runtime::setIntervalOnCurrent(s.run, s.period, [] { drain(); });
}

bool SocialNetworkPool::started() { return st().run != nullptr; }
double SocialNetworkPool::period() { return st().period; }

void SocialNetworkPool::addIDToPool(const std::string& id) {
    auto& users = SocialNetworkBase::Users();
    if (users.find(id) == users.end()) {
        auto user = std::make_shared<User>();
        user->setExternalID(id);
        SocialNetworkBase::registerUser(id, user);
    }
    State& s = st();
    if (!StringUtils::contains(s.updatedIDs, id) && !StringUtils::contains(s.updatePool, id))
        s.updatePool.push_back(id);
}

const std::vector<std::string>& SocialNetworkPool::updatePool() { return st().updatePool; }
std::vector<std::string>& SocialNetworkPool::updatedIDs() { return st().updatedIDs; }

void SocialNetworkPool::drain() {
    State& s = st();
    // Without a connection the ids stay queued for a later tick.
    if (!HttpChecker::connectionAvailable() || s.updatePool.empty()) return;
    // With BATCH at 4, six waiting ids go out as four and then two.
    size_t n = std::min(BATCH, s.updatePool.size());
    std::vector<std::string> taken(s.updatePool.begin(), s.updatePool.begin() + static_cast<long>(n));
    s.updatePool.erase(s.updatePool.begin(), s.updatePool.begin() + static_cast<long>(n));
    std::vector<std::string> needed = stillNeeded(taken);
    if (needed.empty()) return announce();
    SocialNetworkUtils::getStoredUserData(needed, [](const auto& asked, const auto& merged) {
        std::vector<std::string> rest;
        for (const auto& id : asked)
            if (!StringUtils::contains(merged, id)) rest.push_back(id);
        // Checked again because a profile may have been filled in while the request was out.
        std::vector<std::string> still = stillNeeded(rest);
        if (still.empty()) return announce();
        SocialNetworkBase::loadExternalUsersData(ObjectUtils::listOf(still));
    });
}

void SocialNetworkPool::reset() {
    State& s = st();
    // Must come first, since run and timer are lost once the state is replaced.
    rt::Runtime::clearTimerOn(s.run, s.timer);
    s = State{};
}
