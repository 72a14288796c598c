/*
 * Runs the phone kit's login session and hangs the other operations on it. An operation that needs
 * a login goes to checkConnect, which runs it at once if a session is open and otherwise parks it
 * in a single slot until the kit reports the session opened. Kit events arrive through the
 * listener set in initialize and end in granted permissions, a resumed operation or the login
 * failure events. Feed and profile work then continues in the base class, while requests and
 * invites share one dialog routine. The supported_ flag, set late in initialize, gates logins, the
 * token, closing and permission requests.
 */
#include "engine/social/SNProcessorFBMobile.h"

#include "engine/debug/Debug.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/social/SocialNetworkBase.h"
#include "engine/social/SocialNetworkEvents.h"
#include "engine/utils/CapabilitiesFW.h"
#include "engine/utils/ObjectUtils.h"
#include "model/common/SettingsMobile.h"
#include "rt/core/StaticState.h"
#include "rt/platform/NativeServices.h"

namespace {
const rt::StaticState::Join joinReset{"SNProcessorFBMobile", &SNProcessorFBMobile::reset};

using SessionEvent = rt::SocialSdkService::SessionEvent;
using DialogOutcome = rt::SocialSdkService::DialogOutcome;

rt::SocialSdkService& sdk() { return rt::NativeServices::socialSdk(); }
void send(std::string_view name, const rt::Value& data = nullptr) { EventDispatcherFW::dispatchEventWith(name, data); }

// The return after the switch answers for a value that no case matches; without it such a value
// would run off the end of a function that must return text.
const char* eventName(SessionEvent e) {
    switch (e) {
        case SessionEvent::Opened: return "session opened";
        case SessionEvent::Information: return "session information";
        case SessionEvent::OpenError: return "session open error";
        case SessionEvent::OpenDisabled: return "session open disabled";
        case SessionEvent::OpenCancelled: return "session open cancelled";
        case SessionEvent::PermissionCompleted: return "permission request completed";
        case SessionEvent::PermissionCancelled: return "permission request cancelled";
        case SessionEvent::PermissionError: return "permission request error";
        case SessionEvent::Closed: return "session closed";
        case SessionEvent::CloseError: return "session close error";
    }
    return "session event";
}
}  // namespace

std::shared_ptr<SNProcessorFBMobile> SNProcessorFBMobile::getInstance() { return instanceOf<SNProcessorFBMobile>(); }

void SNProcessorFBMobile::reset() { slotOf<SNProcessorFBMobile>().reset(); }

SNProcessorFBMobile::SNProcessorFBMobile(Key key) : SNProcessorFB(key) {
    mobile_ = true;
    // Nothing is granted before a session grants it.
    grantedPermissions_.clear();
}

void SNProcessorFBMobile::initialize() {
    auto& kit = sdk();
    // Ready either way: where the kit cannot log in, logins fail at once.
    setReady(true);
    // Both early returns leave supported_ false and set no listener, so checkConnect later fails
    // the login without touching the kit.
    if (!kit.isSupported()) {
        Debug::warn("FB is not supported for current platform");
        return;
    }
    if (!kit.setUpApplication(SettingsMobile::FB_APP_ID())) {
        Debug::error("SNProcessorFBMobile::initialize - the social kit could not be set up");
        return;
    }
    supported_ = true;
    isFacebookAppInstalled_ = kit.isOwnAppInstalled();
    Debug::log(std::string("SNProcessorFBMobile::initialize - own app installed: ") +
               (isFacebookAppInstalled_ ? "true" : "false") +
               ", session open: " + (kit.isSessionOpen() ? "true" : "false"));
    // The kit keeps the listener, so it holds a weak pointer: events that come after reset() has
    // let the processor go find nothing and are dropped. weak_from_this needs an owning shared
    // pointer to exist already, which rules out doing this in the constructor.
    std::weak_ptr<SNProcessorFB> weak = weak_from_this();
    kit.setListener([weak](SessionEvent event, const std::string& message) {
        auto self = std::static_pointer_cast<SNProcessorFBMobile>(weak.lock());
        if (self) self->onSessionEvent(event, message);
    });
}

// The kit is asked on each call and no copy is kept, so a new session's token is seen at once.
std::string SNProcessorFBMobile::ACCESS_TOKEN() const { return supported_ ? sdk().accessToken().token : std::string(); }

void SNProcessorFBMobile::loginFailed() {
    send(SocialNetworkEvents::EXTERNAL_USER_ID_RECEIVING_FAILED);
    send(SocialNetworkEvents::LOGIN_FAILED);
}

// Three ways on: a login failure without the kit, the operation at once with an open session, or a
// new session whose Opened event runs it later. There is one slot, so a second call made while a
// session is still opening replaces the operation that waits.
void SNProcessorFBMobile::checkConnect(Operation callback, const rt::Value& callbackArgs) {
    if (!supported_) {
        Debug::warn("SNProcessorFBMobile::checkConnect - no social kit on this device");
        return loginFailed();
    }
    // Stored before the session is looked at, because applyAfterConnectFunction takes both from
    // the members, whether it is called just below or from an Opened event.
    callback_ = std::move(callback);
    callbackArgs_ = callbackArgs;
    auto& kit = sdk();
    if (kit.isSessionOpen()) return applyAfterConnectFunction();
    bool started = kit.openSession({"public_profile"}, true, "native_with_fallback");
    Debug::log(std::string("FB createSession: ") + (started ? "true" : "false"));
    if (!started) loginFailed();
}

// The slot is emptied before the operation runs, so an operation that calls checkConnect again can
// park a new one without having it wiped afterwards. A moved-from std::function has no specified
// content, hence the explicit null. With nothing waiting, a further Opened event runs nothing.
void SNProcessorFBMobile::applyAfterConnectFunction() {
    Operation op = std::move(callback_);
    rt::Value args = std::move(callbackArgs_);
    callback_ = nullptr;
    callbackArgs_ = rt::Value();
    if (op) op(*this, args);
}

void SNProcessorFBMobile::tokenPermissions() {
    rt::Value list = ObjectUtils::listOf(sdk().accessToken().permissions);
    onPermissionsLoaded(list);
}

void SNProcessorFBMobile::onSessionEvent(SessionEvent event, const std::string& message) {
    switch (event) {
        case SessionEvent::Opened: {
            auto token = sdk().accessToken();
            std::string names;
            for (const auto& p : token.permissions) names += (names.empty() ? "" : ",") + p;
            // The token itself stays out of the log.
            Debug::log("SNProcessorFBMobile - session opened: user " + token.userId + ", expires " +
                       std::to_string(static_cast<long long>(token.expiresMs)) + ", permissions " + names);
            // Permissions go first, so the resumed operation and the listeners of
            // PERMISSIONS_UPDATED already see what this session granted.
            tokenPermissions();
            applyAfterConnectFunction();
            break;
        }
        case SessionEvent::Information: Debug::log("SNProcessorFBMobile - session information: " + message); break;
        case SessionEvent::OpenError:
        case SessionEvent::OpenDisabled:
        case SessionEvent::OpenCancelled:
            Debug::log(std::string("SNProcessorFBMobile - ") + eventName(event) + ": " + message);
            loginFailed();
            break;
        // Cancelled and failed requests read the token again too: the list then matches what the
        // session holds, and PERMISSIONS_UPDATED goes out whatever the player chose.
        case SessionEvent::PermissionCompleted:
        case SessionEvent::PermissionCancelled:
        case SessionEvent::PermissionError:
            Debug::log(std::string("SNProcessorFBMobile - ") + eventName(event));
            tokenPermissions();
            break;
        case SessionEvent::Closed:
        case SessionEvent::CloseError: Debug::log(std::string("SNProcessorFBMobile - ") + eventName(event)); break;
    }
}

// Replaces the whole list and does not add to it. A response that is no array gives an empty list
// but still counts as loaded.
void SNProcessorFBMobile::onPermissionsLoaded(const rt::Value& response, const rt::Value&) {
    grantedPermissions_.clear();
    for (size_t i = 0; response.isArray() && i < response.size(); ++i)
        grantedPermissions_.push_back(ObjectUtils::textOf(response.at(i)));
    permissionsLoaded_ = true;
    send(SocialNetworkEvents::PERMISSIONS_UPDATED);
}

// Closing comes first; with the session still open, checkConnect would take its shortcut and load
// with the old login.
void SNProcessorFBMobile::relogin() {
    disconnect();
    loadInfo();
}

void SNProcessorFBMobile::getUserId() {
    // Outside iOS, with the network's own app installed, the session is closed first, so that the
    // id does not come from a login left open earlier.
    if (supported_ && isFacebookAppInstalled_ && !CapabilitiesFW::isIOS()) disconnect();
    checkConnect([](SNProcessorFBMobile& self, const rt::Value&) { self.getUserIdProcessing(); });
}

void SNProcessorFBMobile::getUserIdProcessing() {
    send(SocialNetworkEvents::EXTERNAL_USER_ID_RECEIVED,
         rt::Value::object({{"eid", sdk().currentUserId()}, {"external_data", ACCESS_TOKEN()}, {"network", "fb"}}));
}

// The local permission state is cleared even without the kit; permissionsLoaded_ stays false until
// the next token's permissions are read.
void SNProcessorFBMobile::disconnect() {
    permissionsLoaded_ = false;
    // What the closed session granted is gone with it.
    grantedPermissions_.clear();
    if (supported_) sdk().closeSession();
}

void SNProcessorFBMobile::loadInfo() {
    // The class name in the call matters: a plain loadInfo() would dispatch back to this override,
    // and with an open session the two would call each other without end. The same holds for feed.
    checkConnect([](SNProcessorFBMobile& self, const rt::Value&) { self.SNProcessorFB::loadInfo(); });
}

// Drops the name and arguments that SNProcessorGuest keeps for after a connect, so that an older
// kept call does not linger beside the operation now starting.
void SNProcessorFBMobile::clearAfterConnectRecord() {
    SocialNetworkBase::afterConnectFunction.clear();
    SocialNetworkBase::afterConnectFunctionParameters = rt::Value::null();
}

void SNProcessorFBMobile::feed(const rt::Value& viralObject, const rt::Value& tokens, const rt::Value& actions,
                               const rt::Value& externalIDClean, unsigned callId) {
    clearAfterConnectRecord();
    // checkConnect carries one value, so the arguments travel as an array and are unpacked by
    // position; the call number is captured beside them. Changing the array's order means changing
    // the indexes in the lambda.
    checkConnect([callId](SNProcessorFBMobile& self,
                          const rt::Value& a) { self.SNProcessorFB::feed(a.at(0), a.at(1), a.at(2), a.at(3), callId); },
                 rt::Value::array({viralObject, tokens, actions, externalIDClean}));
}

void SNProcessorFBMobile::appRequest(const rt::Value& userIds, const rt::Value& excludedUserIds,
                                     const rt::Value& viralObject, const rt::Value& tokens, const rt::Value& actions,
                                     unsigned callId) {
    clearAfterConnectRecord();
    SocialNetworkBase::lastViralRequestType = "appRequest";
    // Position 2 is the viral object, as the excluded ids sit at position 1.
    checkConnect([callId](SNProcessorFBMobile& self,
                          const rt::Value& a) { self.appRequestProcessing(a.at(0), a.at(2), callId); },
                 rt::Value::array({userIds, excludedUserIds, viralObject, tokens, actions}));
}

void SNProcessorFBMobile::appRequestProcessing(const rt::Value& userIds, const rt::Value& viralObject,
                                               unsigned callId) {
    auto ids = idList(userIds);
    auto& kit = sdk();
    // An empty id list shows no dialog here, whereas inviteProcessing turns it into an open
    // invitation.
    if (ids.empty() || !kit.canShowGameRequestDialog()) return;
    showGameRequest(viralObject, std::move(ids), false, &SNProcessor::onAppRequestSuccess,
                    &SNProcessor::onAppRequestFail, callId);
}

void SNProcessorFBMobile::invite(const rt::Value& userIds, const rt::Value& viralObject, const rt::Value& tokens,
                                 unsigned callId) {
    clearAfterConnectRecord();
    SocialNetworkBase::lastViralRequestType = "invite";
    checkConnect(
        [callId](SNProcessorFBMobile& self, const rt::Value& a) { self.inviteProcessing(a.at(0), a.at(1), callId); },
        rt::Value::array({userIds, viralObject, tokens}));
}

void SNProcessorFBMobile::inviteProcessing(const rt::Value& userIds, const rt::Value& viralObject, unsigned callId) {
    auto& kit = sdk();
    if (!kit.canShowGameRequestDialog()) return;
    auto ids = idList(userIds);
    // Must be read before the ids are moved into the call. No ids gives true, which offers friends
    // who do not play yet; two ids give false and address just those two. Both outcomes go to
    // onInvite, which has to tell them apart by the response.
    const bool appNonUsers = ids.empty();
    showGameRequest(viralObject, std::move(ids), appNonUsers, &SNProcessor::onInvite, &SNProcessor::onInvite, callId);
}

void SNProcessorFBMobile::showGameRequest(const rt::Value& viralObject, std::vector<std::string> ids, bool appNonUsers,
                                          Answer success, Answer failure, unsigned callId) {
    rt::SocialSdkService::GameRequest content{ObjectUtils::textOf(viralObject.get("title")),
                                              ObjectUtils::textOf(viralObject.get("description")), std::move(ids),
                                              appNonUsers};
    std::weak_ptr<SNProcessorFB> weak = weak_from_this();
    sdk().showGameRequestDialog(
        content, [weak, success, failure, callId](DialogOutcome outcome, const std::vector<std::string>& to,
                                                  const std::string& requestId) {
            // The dialog can outlast the processor, so its answer is dropped if the processor is
            // gone by then.
            auto self = weak.lock();
            if (!self) return;
            if (outcome == DialogOutcome::Completed && !to.empty())
                ((*self).*success)(viralResponse("success", ObjectUtils::listOf(to), requestId), callId);
            else
                ((*self).*failure)(viralResponse("failed"), callId);
        });
}

// One publish permission makes the whole request a publish one: of two names with just the second
// in FB_PUBLISH_PERMISSIONS, publish becomes true and the kit gets false as its second argument.
// The outcome comes back through onSessionEvent.
void SNProcessorFBMobile::requestPermission(const rt::Value& permissions) {
    if (!supported_) return;
    auto names = idList(permissions);
    bool publish = false;
    for (const auto& n : names)
        for (auto p : FB_PUBLISH_PERMISSIONS)
            if (n == p) publish = true;
    sdk().requestPermissions(names, !publish);
}
