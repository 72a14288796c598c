/*
 * Publishes a story once its conditions hold: send() checks the network and the permission,
 * publish() makes the call and waits through await(), and both ways end in one answer. A refusal
 * before the call goes through fail(), which also dispatches the fail event for other listeners.
 */
#include "controller/viral/ViralStory.h"

#include "SocialNetwork.h"
#include "controller/social/PermissionsManager.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/social/SNProcessor.h"
#include "engine/social/SocialNetworkEvents.h"
#include "model/common/Settings.h"

ViralStory::ViralStory(std::string action, std::string type, rt::Value subtype, bool explicitShare, std::string dialog,
                       Callback callback)
    : ViralRequest(std::move(dialog), std::move(callback)),
      action_(std::move(action)),
      type_(std::move(type)),
      subtype_(std::move(subtype)),
      explicit_(explicitShare) {}

void ViralStory::fail() {
    EventDispatcherFW::dispatchEventWith(SocialNetworkEvents::PUBLISH_STORY_FAIL);
    answer(ViralResponse(ViralResponse::STATUS_FAILED));
}

void ViralStory::send() {
    if (!SocialNetwork::getSNProcesor()->ready() || Settings::MODE() == "LOCAL") return fail();
    // Action "reach", type "new_level" and subtype "5" under the app code "abc" give
    // "story|abc:reach|new_level|5". It is built before the permission check because publish() may
    // run much later and records it.
    code_ = "story|" + Settings::APP_CODE() + ":" + action_ + "|" + type_ +
            (subtype_.isNil() ? std::string() : "|" + subtype_.toString());
    if (SocialNetwork::hasPermission(SocialNetwork::PERMISSION_PUBLISH_ACTIONS)) return publish();
    if (!explicit_) return fail();
    std::weak_ptr<ViralRequest> weak = weak_from_this();
    // The player may decide after the queue has dropped this request, so the reply holds it weakly
    // and does nothing once it is gone or answered.
    PermissionsManager::requestPermission(SocialNetwork::PERMISSION_PUBLISH_ACTIONS, [weak](bool granted) {
        auto self = std::static_pointer_cast<ViralStory>(weak.lock());
        if (!self || self->answered()) return;
        if (granted)
            self->publish();
        else
            self->fail();
    });
}

void ViralStory::publish() {
    await(
        SocialNetworkEvents::PUBLISH_STORY_SUCCESS, SocialNetworkEvents::PUBLISH_STORY_FAIL,
        [&] { return SocialNetwork::publishStory(action_, type_, subtype_, explicit_); },
        [this](bool success, const rt::Value& data) {
            if (!success) {
                answer(ViralResponse(ViralResponse::STATUS_FAILED));
                return;
            }
            rt::Value id = data.isObject() ? data.get("id") : rt::Value();
            std::string storyId = id.isNil() ? "" : id.toString();
            completed(rt::Value::object({{"code", code_}, {"fb_action_id", storyId}, {"viralType", "story"}}));
            answer(ViralResponse(ViralResponse::STATUS_SUCCESS));
        });
}
