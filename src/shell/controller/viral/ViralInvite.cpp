/*
 * Sends one invitation and, from the ids the network reports back, updates the invited friends,
 * the statistics and the game server before answering. Unlike the other requests it asks for no
 * tracking id, and an empty receiver list is passed on instead of failing.
 */
#include "controller/viral/ViralInvite.h"

#include <algorithm>

#include "GameApi.h"
#include "SocialNetwork.h"
#include "controller/viral/ViralAppRequest.h"
#include "controller/viral/ViralManager.h"
#include "engine/social/Friends.h"
#include "engine/social/SocialNetworkEvents.h"
#include "engine/user/User.h"

ViralInvite::ViralInvite(const rt::Value& receivers, rt::Value tokens, std::string dialog, Callback callback)
    : ViralRequest(std::move(dialog), std::move(callback)),
      receivers_(SocialNetwork::prepareUsersIds(receivers.isArray() ? receivers : rt::Value::array())),
      tokens_(std::move(tokens)),
      viral_(ViralManager::getViralObject({"invite"})) {}

void ViralInvite::send() {
    if (!viral_) {
        answer(ViralResponse(ViralResponse::STATUS_FAILED));
        return;
    }
    rt::Value record = viral_->record(tokens_);
    // The same event stands for success and failure, so the flag is ignored below and the status
    // in the data decides.
    await(
        SocialNetworkEvents::FRIENDS_INVITE_DONE, SocialNetworkEvents::FRIENDS_INVITE_DONE,
        [&] { return SocialNetwork::invite(receivers_, record, tokens_); },
        [this](bool, const rt::Value& data) {
            ViralResponse r = ViralResponse::fromSocial(data);
            if (!r.success()) {
                answer(ViralResponse(ViralResponse::STATUS_FAILED));
                return;
            }
            rt::Value ids = ViralAppRequest::completeIds(r.receivers);
            auto& invited = Friends::invitedFriends();
            std::string uids;
            // completeIds() returns an array whatever it is given, so items() can be dereferenced
            // here.
            for (const auto& v : *ids.items()) {
                const std::string id = v.toString();
                // The friends list takes an id once, while uids lists every reported id, even one
                // invited before: "1|FB" and "2|FB" give "1|FB,2|FB".
                if (std::find(invited.begin(), invited.end(), id) == invited.end()) invited.push_back(id);
                uids += (uids.empty() ? "" : ",") + id;
            }
            completed(rt::Value::object({{"code", "invite"},
                                         {"receiversCount", static_cast<double>(ids.size())},
                                         {"receivers", ids},
                                         {"viralType", "request"},
                                         {"fb_action_id", r.requestId}}));
            auto own = SocialNetwork::ownUser();
            // No reply is awaited, so the caller's answer does not depend on the save.
            GameApi::callGame(GameApi::GAME__SAVE_INVITES,
                              rt::Value::object({{"eid", own ? own->externalID() : std::string()}, {"uids", uids}}));
            answer(ViralResponse(ViralResponse::STATUS_SUCCESS, ids, r.requestId));
        });
}
