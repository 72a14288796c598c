/*
 * Sends one game request in two waits: first for the tracking id, then for the social network's
 * success or failure event. send() turns away a request without a text object or receivers, and
 * request() goes on once the id is known or given up. The receivers the network reports, not those
 * asked for, are completed with the network suffix, recorded and handed to the callback.
 */
#include "controller/viral/ViralAppRequest.h"

#include "SocialNetwork.h"
#include "controller/viral/ViralManager.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/social/SocialNetworkEvents.h"
#include "model/common/Settings.h"

// viral_ is looked up from the member type_, since the parameter has been moved from; type_ must
// therefore stay declared before viral_.
ViralAppRequest::ViralAppRequest(const rt::Value& receivers, rt::Value excludedIds, std::vector<std::string> type,
                                 rt::Value tokens, rt::Value actions, std::string dialog, Callback callback)
    : ViralRequest(std::move(dialog), std::move(callback)),
      receivers_(SocialNetwork::prepareUsersIds(receivers.isArray() ? receivers : rt::Value::array())),
      excluded_(excludedIds.isArray() ? std::move(excludedIds) : rt::Value::array()),
      type_(std::move(type)),
      tokens_(std::move(tokens)),
      actions_(actions.isObject() ? std::move(actions) : rt::Value::object()),
      viral_(ViralManager::getViralObject(type_)) {}

rt::Value ViralAppRequest::completeIds(const rt::Value& ids) {
    const std::string suffix = "|" + Settings::NETWORK();
    rt::Value out = rt::Value::array();
    if (const auto* items = ids.items())
        for (const auto& v : *items) {
            std::string id = v.toString();
            // With the suffix "|FB", "12" becomes "12|FB" while "12|FB" stays as it is.
            if (id.find(suffix) == std::string::npos) id += suffix;
            out.push(id);
        }
    return out;
}

void ViralAppRequest::send() {
    if (!viral_ || !receivers_.isArray() || receivers_.size() == 0) {
        // The network is not asked on this path, so the failure event is raised here.
        EventDispatcherFW::dispatchEventWith(SocialNetworkEvents::APP_REQUESTS_FAIL);
        answer(ViralResponse(ViralResponse::STATUS_FAILED));
        return;
    }
    // The id may come after the request is gone; the weak pointer then makes the reply do nothing.
    std::weak_ptr<ViralRequest> weak = weak_from_this();
    ViralManager::getPid(viral_->token_id(), [weak](const std::string& pid) {
        if (auto self = std::static_pointer_cast<ViralAppRequest>(weak.lock())) self->request(pid);
    });
}

void ViralAppRequest::request(const std::string& pid) {
    if (answered()) return;
    if (!pid.empty()) actions_.set("pid", pid);
    rt::Value record = viral_->record(tokens_);
    // The starting lambda captures by reference, so await has to run it before returning.
    await(
        SocialNetworkEvents::APP_REQUESTS_SUCCESS, SocialNetworkEvents::APP_REQUESTS_FAIL,
        [&] { return SocialNetwork::appRequest(receivers_, excluded_, record, tokens_, actions_); },
        [this](bool success, const rt::Value& data) {
            ViralResponse r = ViralResponse::fromSocial(data);
            if (!success || !r.success()) {
                answer(ViralResponse(ViralResponse::STATUS_FAILED));
                return;
            }
            rt::Value ids = completeIds(r.receivers);
            // Recorded before answering, because the answer lets the manager's queue release this
            // request.
            completed(rt::Value::object({{"code", viral_->token_id()},
                                         {"receiversCount", static_cast<double>(ids.size())},
                                         {"fb_action_id", r.requestId},
                                         {"viralType", "request"}}));
            answer(ViralResponse(ViralResponse::STATUS_SUCCESS, ids, r.requestId));
        });
}
