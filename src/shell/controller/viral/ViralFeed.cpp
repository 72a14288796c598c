/*
 * Posts to a wall through a chain of checks and waits: the network must be ready, the token under
 * its limit, the permission granted for the own wall, and the tracking id settled before post()
 * runs. Each asynchronous step holds the request weakly and stops if it is gone or already
 * answered. Only a successful post is counted, so failed attempts use up nothing of the limit that
 * blocked() reads at the start of the next send().
 */
#include "controller/viral/ViralFeed.h"

#include <cmath>

#include "SocialNetwork.h"
#include "controller/social/PermissionsManager.h"
#include "controller/viral/ViralManager.h"
#include "engine/data/SharedObjectManager.h"
#include "engine/debug/Debug.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/social/Friends.h"
#include "engine/social/SNProcessor.h"
#include "engine/social/SocialNetworkEvents.h"
#include "engine/utils/Time.h"
#include "rt/core/Numeric.h"

namespace {
double now() { return Time::serverUnixTime(); }

// A stored entry counts only when both numbers are there; otherwise blocked() lets the post
// through and count() writes a fresh entry.
bool whole(const rt::Value& member) {
    return member.isObject() && member.get("date").isNumber() && member.get("counter").isNumber();
}
}  // namespace

ViralFeed::ViralFeed(std::vector<std::string> type, rt::Value tokens, rt::Value actions, std::string dialog,
                     std::string externalIDClean, Callback callback)
    : ViralRequest(std::move(dialog), std::move(callback)),
      type_(std::move(type)),
      tokens_(std::move(tokens)),
      actions_(actions.isObject() ? std::move(actions) : rt::Value::object()),
      externalIDClean_(std::move(externalIDClean)),
      viral_(ViralManager::getViralObject(type_)) {}

bool ViralFeed::blocked(const std::string& tokenId) {
    // Without the device store there is nothing to count with, so no limit applies.
    if (!SocialNetwork::isFacebook() || !SharedObjectManager::enabled()) return false;
    rt::Value counters = SharedObjectManager::getData(FEEDS_COUNTER);
    rt::Value member = counters.isObject() ? counters.get(tokenId) : rt::Value();
    if (!whole(member)) return false;
    // Both conditions are needed. Say the limit is 3 and the interval 100 s: an entry with date
    // 1000 and counter 3 blocks at 1099 but no longer at 1100, where count() opens a new window.
    return member.get("counter").toNumber() >= Friends::MAX_FEEDS_COUNT_PER_DAY() &&
           now() - member.get("date").toNumber() < Friends::FEEDS_INTERVAL;
}

void ViralFeed::count(const std::string& tokenId) {
    if (!SocialNetwork::isFacebook() || !SharedObjectManager::enabled()) return;
    rt::Value stored = SharedObjectManager::getData(FEEDS_COUNTER);
    // Works on a copy, so the stored object is not altered before setData() writes the result.
    rt::Value counters = stored.isObject() ? stored.deepCopy() : rt::Value::object();
    rt::Value member = counters.get(tokenId);
    const double t = now();
    if (!whole(member) || t - member.get("date").toNumber() >= Friends::FEEDS_INTERVAL) {
        counters.set(tokenId, rt::Value::object({{"date", t}, {"counter", 1}}));
    } else if (member.get("counter").toNumber() < Friends::MAX_FEEDS_COUNT_PER_DAY()) {
        // The date stays that of the window's first post, so later posts do not prolong it. This
        // relies on member being the very object held in counters, which is what gets written
        // back.
        member.set("counter", member.get("counter").toNumber() + 1);
    }
    SharedObjectManager::setData(FEEDS_COUNTER, counters);
}

void ViralFeed::fail() {
    EventDispatcherFW::dispatchEventWith(SocialNetworkEvents::FEED_FAIL);
    answer(ViralResponse(ViralResponse::STATUS_FAILED));
}

void ViralFeed::send() {
    // Readiness and the text object are tested first, since the lines below use viral_ unchecked.
    if (!SocialNetwork::getSNProcesor()->ready() || !viral_) return fail();
    if (blocked(viral_->token_id())) {
        // Not posted: no post event, no statistics, and no award follows.
        Debug::log("ViralFeed - the daily limit of " + viral_->token_id() + " is reached; nothing posted");
        answer(ViralResponse(ViralResponse::STATUS_FAILED));
        return;
    }
    std::weak_ptr<ViralRequest> weak = weak_from_this();
    auto withPid = [weak] {
        auto self = std::static_pointer_cast<ViralFeed>(weak.lock());
        if (!self || self->answered()) return;
        ViralManager::getPid(self->viral_->token_id(), [weak](const std::string& pid) {
            if (auto me = std::static_pointer_cast<ViralFeed>(weak.lock())) me->post(pid);
        });
    };
    // Only the own wall, "me", needs the publishing permission; another id goes straight to the
    // tracking id.
    if (externalIDClean_ != "me") return withPid();
    PermissionsManager::requestPermission(SocialNetwork::PERMISSION_PUBLISH_ACTIONS, [weak, withPid](bool granted) {
        auto self = std::static_pointer_cast<ViralFeed>(weak.lock());
        if (!self || self->answered()) return;
        if (!granted) return self->fail();
        withPid();
    });
}

void ViralFeed::post(const std::string& pid) {
    if (answered()) return;
    pid_ = pid;
    if (!pid.empty()) {
        actions_.set("pid", pid);
        // Set only along with a tracking id, so a post made without one carries neither field.
        if (SocialNetwork::isFacebook()) actions_.set("ref", viral_->token_id());
    }
    rt::Value record = viral_->record(tokens_);
    await(
        SocialNetworkEvents::FEED_SUCCESS, SocialNetworkEvents::FEED_FAIL,
        [&] { return SocialNetwork::feed(record, tokens_, actions_, externalIDClean_); },
        [this](bool success, const rt::Value& data) {
            if (!success) {
                if (data.isObject() && data.has("message"))
                    Debug::warn("ViralManager. FEED_FAIL: " + data.get("message").toString());
                // Answers directly and not through fail(), which would raise FEED_FAIL, the event
                // await was given as its failure signal.
                answer(ViralResponse(ViralResponse::STATUS_FAILED));
                return;
            }
            // Counting and recording come before the answer, which lets the manager's queue
            // release this request.
            count(viral_->token_id());
            completed(rt::Value::object({{"code", viral_->token_id()}, {"fb_action_id", pid_}, {"viralType", "feed"}}));
            answer(ViralResponse(ViralResponse::STATUS_SUCCESS));
        });
}
