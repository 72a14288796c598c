/*
 * Moves the own player between a guest account and a network account through server calls whose
 * replies arrive in callbacks. Connecting waits for a bus event with the external id, writes it to
 * the settings, then asks the server; the reply either finishes the change or asks for a balance
 * choice, which ends in the same completion method. One shared state holds the values to put back
 * and the two listener tokens. Disconnecting writes the guest account here only after a successful
 * reply.
 */
#include "SocialNetwork.h"

#include <memory>
#include <optional>

#include "Framework.h"
#include "GameApi.h"
#include "engine/debug/Debug.h"
#include "engine/events/FwEventType.h"
#include "engine/mobile/ApplicationExtended.h"
#include "engine/mobile/Statistic.h"
#include "engine/social/Friends.h"
#include "engine/social/SNProcessorFB.h"
#include "engine/social/SNProcessorFBMobile.h"
#include "engine/social/SocialLinks.h"
#include "engine/social/SocialNetworkEvents.h"
#include "engine/social/SocialNetworkPool.h"
#include "engine/social/SocialNetworkUtils.h"
#include "engine/transport/Ping.h"
#include "engine/user/User.h"
#include "model/common/Settings.h"
#include "rt/core/StaticState.h"

namespace {
// What a connection attempt replaces, put back when it fails.
struct RestorePoint {
    rt::Value externalId, externalData, authData, network;
    // The flags tell a setting that was absent from one that held null.
    bool hadExternalId = false, hadExternalData = false, hadNetwork = false;
};

struct State {
    // Engaged from the start of an attempt until it succeeds, is put back or reset() drops it;
    // changePending reports just this.
    std::optional<RestorePoint> restore;
    EventToken idReceived, idFailed;
};
State& st() {
    static State s;
    return s;
}

const rt::StaticState::Join joinReset{"SocialNetwork", &SocialNetwork::reset};

rt::Value preloaderData() { return rt::Value::object({{"action", SocialNetwork::PRELOADER_ACTION}}); }
void showPreloader() { SocialNetwork::dispatchEventWith(FwEventType::MAIN_APP_SHOW_PRELOADER, preloaderData()); }
void hidePreloader() { SocialNetwork::dispatchEventWith(FwEventType::MAIN_APP_HIDE_PRELOADER, preloaderData()); }

void keepRestorePoint() {
    State& s = st();
    if (s.restore) return;  // a balance choice keeps the point of the connection it finishes
    RestorePoint p;
    p.hadExternalId = Settings::hasSetting("EXTERNAL_ID");
    p.externalId = Settings::getSetting("EXTERNAL_ID");
    p.hadExternalData = Settings::hasSetting("EXTERNAL_DATA");
    p.externalData = Settings::getSetting("EXTERNAL_DATA");
    p.hadNetwork = Settings::hasSetting("NETWORK");
    p.network = Settings::getSetting("NETWORK");
    // A deep copy, so that later writes into the live record cannot alter the saved one.
    p.authData = Settings::USER_AUTH_DATA.deepCopy();
    s.restore = std::move(p);
}

void putBack(const RestorePoint& p) {
    auto restoreKey = [](const char* key, bool had, const rt::Value& value) {
        // A key that was absent and still is stays untouched. If NETWORK was missing and a reply
        // wrote it, had is false and hasSetting true, so null is written.
        if (had || Settings::hasSetting(key)) Settings::setSetting(key, had ? value : rt::Value::null());
    };
    restoreKey("EXTERNAL_ID", p.hadExternalId, p.externalId);
    restoreKey("EXTERNAL_DATA", p.hadExternalData, p.externalData);
    restoreKey("NETWORK", p.hadNetwork, p.network);
    Settings::USER_AUTH_DATA = p.authData;
}

// Drops both listeners together, whichever event came first. The tokens may already be empty, as
// on the first changeNetwork; on a repeated one this keeps the earlier listeners from staying
// subscribed.
void stopWaitingForId() {
    State& s = st();
    SocialNetwork::removeEventListener(SocialNetworkEvents::EXTERNAL_USER_ID_RECEIVED, s.idReceived);
    SocialNetwork::removeEventListener(SocialNetworkEvents::EXTERNAL_USER_ID_RECEIVING_FAILED, s.idFailed);
    s.idReceived = s.idFailed = EventToken{};
}

std::string authKey() {
    rt::Value key = Settings::USER_AUTH_DATA.get("authKey");
    return key.isNil() ? std::string() : key.toString();
}

// An empty object or array counts as nothing, so a reply with an empty userAuthData leaves the
// current record in place.
bool notEmpty(const rt::Value& v) {
    if (v.isObject()) return !v.keys().empty();
    if (v.isArray()) return v.size() > 0;
    return v.toBool();
}

void onIdReceived(const rt::Value& data) {
    stopWaitingForId();
    Debug::log("SocialNetwork::onFBIdReceived");
    // An eid of 123 on network X gives "123|X", the same form that disconnectComplete builds for a
    // guest.
    std::string externalId = data.get("eid").toString() + "|" + data.get("network").toString();
    Settings::setSetting("EXTERNAL_ID", externalId);
    Settings::setSetting("EXTERNAL_DATA", data.get("external_data"));
    Debug::log("SocialNetwork::EXTERNAL_ID = " + externalId);
    rt::Value params = rt::Value::object({{"ak", authKey()}, {"eid", externalId}});
    if (SocialNetwork::ownUser()) {
        params.set("loadUserData", true);
        params.set("external_data", Settings::getSetting("EXTERNAL_DATA"));
        params.set("offline_behavior", Settings::OFFLINE_BEHAVIOR);
    }
    GameApi::callSetup(GameApi::SETUP__CHANGE_NETWORK, params,
                       HttpCallback([](const rt::Value& reply) { SocialNetwork::changeNetworkComplete(reply); }),
                       HttpCallback([](const rt::Value& e) { SocialNetwork::changeNetworkError(e); }));
    Debug::log("SocialNetwork::callSetup GameApi.changeNetwork");
}
}  // namespace

std::shared_ptr<SNProcessor> SocialNetwork::makeFacebookProcessor(bool web) {
    if (web) return SNProcessorFB::getInstance();
    return SNProcessorFBMobile::getInstance();
}

bool SocialNetwork::changePending() { return st().restore.has_value(); }

void SocialNetwork::changeNetwork(const std::string& network) {
    Debug::log("SocialNetwork::changeNetwork - network = " + network);
    showPreloader();
    // Must precede the id event, whose handler overwrites EXTERNAL_ID and EXTERNAL_DATA.
    keepRestorePoint();
    stopWaitingForId();
    State& s = st();
    s.idReceived = addEventListener(SocialNetworkEvents::EXTERNAL_USER_ID_RECEIVED,
                                    [](const FwEvent& e) { onIdReceived(e.data); });
    s.idFailed = addEventListener(SocialNetworkEvents::EXTERNAL_USER_ID_RECEIVING_FAILED, [](const FwEvent&) {
        stopWaitingForId();
        Debug::log("SocialNetwork::onFBIdReceivingFailed");
        changeNetworkError();
    });
    // Comes last, so that an id event raised during this call already finds its listeners.
    getUserId(network);
}

void SocialNetwork::setActiveBalance(const std::string& activeBalance) {
    showPreloader();
    keepRestorePoint();
    rt::Value params =
        rt::Value::object({{"ak", authKey()}, {"eid", Settings::EXTERNAL_ID()}, {"activeBalance", activeBalance}});
    GameApi::callSetup(GameApi::SETUP__SET_ACTIVE_BALANCE, params,
                       HttpCallback([](const rt::Value& reply) { changeNetworkComplete(reply); }),
                       HttpCallback([](const rt::Value& e) { changeNetworkError(e); }));
}

// Ends both a connection and a balance choice, so it can run twice for one change: first with a
// filled choose_balance, then with the final reply.
void SocialNetwork::changeNetworkComplete(const rt::Value& answer) {
    Debug::log("SocialNetwork::changeNetworkComplete");
    rt::Value reply = SocialNetworkUtils::decodeReply(answer);
    if (!reply.isObject() || !reply.has("success")) return changeNetworkError();
    rt::Value auth = reply.get("userAuthData");
    if (notEmpty(auth)) {
        Settings::USER_AUTH_DATA = auth;
        if (auth.has("network")) Settings::setSetting("NETWORK", auth.get("network"));
    }
    if (notEmpty(reply.get("choose_balance"))) {
        dispatchEventWith(SocialNetworkEvents::SOCIAL_NETWORK_CHOOSE_BALANCE, reply);
        hidePreloader();
        // The restore point stays, so a failed choice undoes the whole connection: if NETWORK went
        // from A to B above, A returns.
        return;
    }
    // From here the change is final and can no longer be put back.
    st().restore.reset();
    SocialNetworkPool::updatedIDs().clear();
    Users().clear();
    Friends::friendsLoaded = false;
    Friends::updateFriendsLists();
    if (auto own = ownUser()) {
        own->clearData();
        // Set after clearData, so the flag holds whatever that clears. The player is registered
        // again because Users() was emptied above.
        own->set("isSocialNetworkConnected", true);
        registerUser(own->externalID(), own);
    }
    dispatchEventWith(SocialNetworkEvents::SOCIAL_NETWORK_CHANGED, reply);
    hidePreloader();
}

void SocialNetwork::disconnect(const rt::Value&) {
    bool guest = isGuest();
    Debug::log(std::string("SocialNetwork::disconnect, isGuest = ") + (guest ? "true" : "false"));
    showPreloader();
    if (guest) return notChanged(false);
    Statistic::flurryEvent("snDisconnect", rt::Value::object());
    route("disconnect", rt::Value::array(), Settings::NETWORK());
    GameApi::callSetup(GameApi::SETUP__DISCONNECT, rt::Value::object({{"ak", authKey()}}),
                       HttpCallback([](const rt::Value& reply) { disconnectComplete(reply); }),
                       HttpCallback([](const rt::Value&) { notChanged(false); }));
}

void SocialNetwork::disconnectComplete(const rt::Value& answer) {
    Debug::log("SocialNetwork::disconnectComplete");
    rt::Value reply = SocialNetworkUtils::decodeReply(answer);
    // A disconnect replaces nothing before its reply, so its failure has nothing to put back.
    if (!reply.isObject() || !reply.has("success")) return notChanged(false);
    auto own = ownUser();
    if (own) {
        own->set("isSocialNetworkConnected", false);
        std::optional<std::string> udid = ApplicationExtended::getInstance().udid();
        // With udid D the id becomes "D|" plus the guest code; Settings::UDID() stands in when the
        // application has no udid.
        own->setExternalID((udid ? *udid : Settings::UDID()) + "|" + SNCODE_GUEST);
        registerUser(own->externalID(), own);
    }
    Settings::setSetting("NETWORK", SNCODE_GUEST);
    if (own) own->clearData();
    Friends::loadFriendsInfo();
    dispatchEventWith(SocialNetworkEvents::LOGGED_OUT);
    hidePreloader();
}

void SocialNetwork::changeNetworkError(const rt::Value&) { notChanged(true); }

// Shared by the failing flows, so its log line also appears for a disconnect. With restore false,
// a point kept by a pending connection stays.
void SocialNetwork::notChanged(bool restore) {
    Debug::log("SocialNetwork::changeNetworkError");
    State& s = st();
    if (restore && s.restore) {
        // Done before the event, so its listeners find the old settings and no pending change.
        putBack(*s.restore);
        s.restore.reset();
    }
    dispatchEventWith(SocialNetworkEvents::SOCIAL_NETWORK_NOT_CHANGED);
    hidePreloader();
}

void SocialNetwork::reset() {
    // Must come first: the tokens live in the state replaced below, and without them the listeners
    // could not be removed.
    stopWaitingForId();
    st() = State{};
}
