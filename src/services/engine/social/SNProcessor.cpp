#include "engine/social/SNProcessor.h"

#include <algorithm>
#include <map>

#include "engine/events/EventDispatcherFW.h"
#include "engine/social/SocialLinks.h"
#include "engine/social/SocialNetworkEvents.h"
#include "model/common/Urls.h"
#include "rt/core/Numeric.h"

namespace {
rt::Value arg(const rt::Value& args, size_t i) { return i < args.size() ? args.at(i) : rt::Value(); }
unsigned callArg(const rt::Value& args, size_t i) {
    rt::Value v = arg(args, i);
    return v.isNumber() ? rt::integerOf<unsigned>(v.toNumber()).value_or(0) : 0;
}
void leaveFullScreen() { SocialLinks::get().fullscreenModeOff(); }
void send(std::string_view name, const rt::Value& data) { EventDispatcherFW::dispatchEventWith(name, data); }
}  // namespace

SNProcessor::SNProcessor()
    : grantedPermissions_{"public_profile", "user_photos",  "user_birthday",        "publish_actions",
                          "user_friends",   "create_event", "manage_notifications", "rsvp_event"} {}

void SNProcessor::setReady(bool value) {
    ready_ = value;
    if (value) processRequestsQueue();
}

void SNProcessor::processRequestsQueue() {
    // Taken out first: a held call may hold another one.
    auto held = std::move(requestsQueue_);
    requestsQueue_.clear();
    for (auto& [name, args] : held) call(name, args);
}

void SNProcessor::addProcessToQueue(const std::string& funcName, const rt::Value& funcParameters) {
    auto at = std::find_if(requestsQueue_.begin(), requestsQueue_.end(),
                           [&](const auto& entry) { return entry.first == funcName; });
    if (at != requestsQueue_.end())
        at->second = funcParameters;
    else
        requestsQueue_.emplace_back(funcName, funcParameters);
}

std::vector<std::string> SNProcessor::heldOperations() const {
    std::vector<std::string> out;
    for (const auto& entry : requestsQueue_) out.push_back(entry.first);
    return out;
}

bool SNProcessor::call(const std::string& name, const rt::Value& args) {
    using Op = void (*)(SNProcessor&, const rt::Value&);
    // The operations the facade routes, by name.
    static const std::map<std::string, Op, std::less<>> ops{
        {"relogin", [](SNProcessor& p, const rt::Value&) { p.relogin(); }},
        {"getUserId", [](SNProcessor& p, const rt::Value&) { p.getUserId(); }},
        {"disconnect", [](SNProcessor& p, const rt::Value&) { p.disconnect(); }},
        {"getUserIdHandler", [](SNProcessor& p, const rt::Value& v) { p.getUserIdHandler(arg(v, 0)); }},
        {"loadInfo", [](SNProcessor& p, const rt::Value&) { p.loadInfo(); }},
        {"loadFriendsList", [](SNProcessor& p, const rt::Value& v) { p.loadFriendsList(arg(v, 0).toBool()); }},
        {"loadExternalUsersData", [](SNProcessor& p, const rt::Value& v) { p.loadExternalUsersData(arg(v, 0)); }},
        {"invite",
         [](SNProcessor& p, const rt::Value& v) { p.invite(arg(v, 0), arg(v, 1), arg(v, 2), callArg(v, 3)); }},
        {"onInvite", [](SNProcessor& p, const rt::Value& v) { p.onInvite(arg(v, 0), callArg(v, 1)); }},
        {"feed",
         [](SNProcessor& p, const rt::Value& v) {
             rt::Value eid = arg(v, 3);
             p.feed(arg(v, 0), arg(v, 1), arg(v, 2), eid.isNil() ? rt::Value("me") : eid, callArg(v, 4));
         }},
        {"onFeedSuccess", [](SNProcessor& p, const rt::Value& v) { p.onFeedSuccess(arg(v, 0), callArg(v, 1)); }},
        {"onFeedFail", [](SNProcessor& p, const rt::Value& v) { p.onFeedFail(arg(v, 0), callArg(v, 1)); }},
        {"getAlbumsList", [](SNProcessor& p, const rt::Value&) { p.getAlbumsList(); }},
        {"uploadPhotoToAlbum", [](SNProcessor& p, const rt::Value& v) { p.uploadPhotoToAlbum(arg(v, 0), arg(v, 1)); }},
        {"createAlbum", [](SNProcessor& p, const rt::Value& v) { p.createAlbum(arg(v, 0)); }},
        {"appRequest",
         [](SNProcessor& p, const rt::Value& v) {
             p.appRequest(arg(v, 0), arg(v, 1), arg(v, 2), arg(v, 3), arg(v, 4), callArg(v, 5));
         }},
        {"sendAppEvent", [](SNProcessor& p, const rt::Value& v) { p.sendAppEvent(arg(v, 0), arg(v, 1), arg(v, 2)); }},
        {"onAppRequestSuccess",
         [](SNProcessor& p, const rt::Value& v) { p.onAppRequestSuccess(arg(v, 0), callArg(v, 1)); }},
        {"onAppRequestFail", [](SNProcessor& p, const rt::Value& v) { p.onAppRequestFail(arg(v, 0), callArg(v, 1)); }},
        {"publishStory",
         [](SNProcessor& p, const rt::Value& v) {
             p.publishStory(arg(v, 0), arg(v, 1), arg(v, 2), arg(v, 3), callArg(v, 4));
         }},
        {"onPublishStorySuccess",
         [](SNProcessor& p, const rt::Value& v) { p.onPublishStorySuccess(arg(v, 0), callArg(v, 1)); }},
        {"onPublishStoryFail",
         [](SNProcessor& p, const rt::Value& v) { p.onPublishStoryFail(arg(v, 0), callArg(v, 1)); }},
        {"share", [](SNProcessor& p, const rt::Value& v) { p.share(arg(v, 0)); }},
        {"submitScore", [](SNProcessor& p, const rt::Value& v) { p.submitScore(arg(v, 0)); }},
        {"requestPermission", [](SNProcessor& p, const rt::Value& v) { p.requestPermission(arg(v, 0)); }},
    };
    auto at = ops.find(name);
    if (at == ops.end()) return false;
    at->second(*this, args);
    return true;
}

void SNProcessor::loadFriendsList(bool) { send(SocialNetworkEvents::EXTERNAL_FRIENDS_DATA_LOADED, nullptr); }
void SNProcessor::invite(const rt::Value&, const rt::Value&, const rt::Value&, unsigned) { leaveFullScreen(); }
void SNProcessor::onInvite(const rt::Value& e, unsigned callId) {
    send(SocialNetworkEvents::FRIENDS_INVITE_DONE, answerOf(e, callId));
}
void SNProcessor::feed(const rt::Value&, const rt::Value&, const rt::Value&, const rt::Value&, unsigned) {
    leaveFullScreen();
}
void SNProcessor::onFeedSuccess(const rt::Value& e, unsigned callId) {
    send(SocialNetworkEvents::FEED_SUCCESS, answerOf(e, callId));
}
void SNProcessor::onFeedFail(const rt::Value& e, unsigned callId) {
    send(SocialNetworkEvents::FEED_FAIL, answerOf(e, callId));
}
void SNProcessor::appRequest(const rt::Value&, const rt::Value&, const rt::Value&, const rt::Value&, const rt::Value&,
                             unsigned) {
    leaveFullScreen();
}
void SNProcessor::onAppRequestSuccess(const rt::Value& e, unsigned callId) {
    send(SocialNetworkEvents::APP_REQUESTS_SUCCESS, answerOf(e, callId));
}
void SNProcessor::onAppRequestFail(const rt::Value& e, unsigned callId) {
    send(SocialNetworkEvents::APP_REQUESTS_FAIL, answerOf(e, callId));
}
void SNProcessor::onPublishStorySuccess(const rt::Value& e, unsigned callId) {
    send(SocialNetworkEvents::PUBLISH_STORY_SUCCESS, answerOf(e, callId));
}
void SNProcessor::onPublishStoryFail(const rt::Value& e, unsigned callId) {
    send(SocialNetworkEvents::PUBLISH_STORY_FAIL, answerOf(e, callId));
}

rt::Value SNProcessor::answerOf(const rt::Value& e, unsigned callId) {
    if (callId == 0) return e;
    rt::Value out = e.isObject() ? e.shallowCopy() : rt::Value::object();
    out.set("callId", static_cast<double>(callId));
    return out;
}

unsigned SNProcessor::callIdOf(const rt::Value& e) {
    if (!e.isObject()) return 0;
    rt::Value v = e.get("callId");
    return v.isNumber() ? rt::integerOf<unsigned>(v.toNumber()).value_or(0) : 0;
}
void SNProcessor::share(const rt::Value&) { leaveFullScreen(); }
void SNProcessor::requestPermission(const rt::Value&) { leaveFullScreen(); }

bool SNProcessor::hasPermission(const std::string& permission) const {
    return std::find(grantedPermissions_.begin(), grantedPermissions_.end(), permission) != grantedPermissions_.end();
}

std::string SNProcessor::getCorrectImageUrl(const rt::Value& image) const {
    if (!image.isString() || image.asString().empty()) return "";
    return Urls::STATIC_SERVER_ETC + image.asString();
}
