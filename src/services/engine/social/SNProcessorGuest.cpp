/*
 * Gives a player without a social account a generated identity and holds back viral operations
 * until a network is connected. loadInfo fetches stored user data, fills the device settings on
 * first use, applies the identity to the own player, registers that player and then announces the
 * data. feed, appRequest and invite perform nothing themselves: they leave their name and
 * arguments in SocialNetworkBase and dispatch an event asking for the connect prompt.
 */
#include "engine/social/SNProcessorGuest.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/data/DeviceSettingsManager.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/NextFrameEvent.h"
#include "engine/social/SocialNetworkBase.h"
#include "engine/social/SocialNetworkEvents.h"
#include "engine/social/SocialNetworkUtils.h"
#include "engine/transport/HttpChecker.h"
#include "engine/user/User.h"
#include "engine/user/UserConsts.h"
#include "model/common/Settings.h"
#include "rt/core/Random.h"
#include "rt/core/StaticState.h"

namespace {
// Built on first use, so it does not depend on the order in which static objects of different
// files are set up.
std::shared_ptr<SNProcessorGuest>& instance() {
    static std::shared_ptr<SNProcessorGuest> p;
    return p;
}
const rt::StaticState::Join joinReset{"SNProcessorGuest", &SNProcessorGuest::reset};

struct Identity {
    std::string gameAvatar, photoTemp, firstName, lastName;
};

// With uniform() at 0.5 the avatar number is floor(1 + 9.5) = 10 and the guest number floor(1000 +
// 4499.5) = 5499. For values from 0 up to but not including 1, the ranges are 1 to 19 and 1000 to
// 9998.
Identity freshIdentity() {
    auto& r = rt::Random::shared();
    Identity id;
    id.gameAvatar = "mcSnout" + std::to_string(static_cast<int>(std::floor(1 + r.uniform() * 19)));
    id.photoTemp = "stub_male";
    id.firstName = "Guest " + std::to_string(static_cast<int>(std::floor(1000 + r.uniform() * 8999)));
    id.lastName = "";
    return id;
}

void apply(User& user, const Identity& id) {
    user.setGameAvatar(id.gameAvatar);
    user.setPhotoTemp(id.photoTemp);
    user.setFirstName(id.firstName);
    user.setLastName(id.lastName);
}

// There is one record, so a later call replaces an earlier one. The arguments must keep the order
// in which SocialNetworkBase passes the same operation to route, call number last.
void keepForConnect(const char* name, const rt::Value& args) {
    SocialNetworkBase::afterConnectFunction = name;
    SocialNetworkBase::afterConnectFunctionParameters = args;
}
}  // namespace

std::shared_ptr<SNProcessorGuest> SNProcessorGuest::getInstance() {
    if (!instance()) instance() = std::make_shared<SNProcessorGuest>();
    return instance();
}

void SNProcessorGuest::reset() { instance().reset(); }

SNProcessorGuest::SNProcessorGuest() {
    // Ready on the next frame: calls routed to it in the frame it was made in are held until then.
    NextFrameEvent([this] {
        // The check keeps a processor that reset() dropped before the next frame from being
        // touched through its stale pointer. It also means that an object not made by getInstance
        // does not become ready here.
        if (instance().get() == this) setReady(true);
    });
}

void SNProcessorGuest::loadInfo() {
    if (!HttpChecker::connectionAvailable()) return;
    auto own = SocialNetworkBase::ownUser();
    if (!own) return;
    const std::string ownId = own->externalID();
    SocialNetworkUtils::getStoredUserData(
        std::vector<std::string>{ownId}, [ownId](const auto&, const std::vector<std::string>& merged) {
            // Looked up again because the answer may come after the own player has changed or
            // gone.
            auto own = SocialNetworkBase::ownUser();
            if (!own) return;
            Identity fresh = freshIdentity();
            // The first name stands for the whole set: a generated one is never empty, so the four
            // settings are written together once and later loads reuse them.
            if (DeviceSettingsManager::getSetting("firstName").empty()) {
                DeviceSettingsManager::setSetting("gameAvatar", fresh.gameAvatar);
                DeviceSettingsManager::setSetting("photoTemp", fresh.photoTemp);
                DeviceSettingsManager::setSetting("firstName", fresh.firstName);
                DeviceSettingsManager::setSetting("lastName", fresh.lastName);
            }
            apply(*own,
                  {DeviceSettingsManager::getSetting("gameAvatar"), DeviceSettingsManager::getSetting("photoTemp"),
                   DeviceSettingsManager::getSetting("firstName"), DeviceSettingsManager::getSetting("lastName")});
            // Off mobile the fresh identity overrides the stored one, so the guest gets a newly
            // drawn name on each load.
            if (!Settings::MOBILE) apply(*own, fresh);
            // An own id missing from the merged ones had no stored data to take over, so its
            // avatar and social fields are written now.
            if (std::find(merged.begin(), merged.end(), ownId) == merged.end()) {
                std::vector<std::string> fields{UserConsts::GAME_AVATAR};
                fields.insert(fields.end(), UserConsts::SOCIAL_FIELDS.begin(), UserConsts::SOCIAL_FIELDS.end());
                SocialNetworkUtils::updateStoredUserData(std::vector<std::string>{ownId}, {}, fields);
            }
            // Registered before the event, so that listeners can already find the player in the
            // registry.
            SocialNetworkBase::registerUser(own->externalID(), own);
            EventDispatcherFW::dispatchEventWith(SocialNetworkEvents::EXTERNAL_USER_DATA_LOADED);
        });
}

// The call's number is kept with it, so the connected network's answer still reaches the caller.
void SNProcessorGuest::feed(const rt::Value& viralObject, const rt::Value& tokens, const rt::Value& actions,
                            const rt::Value& externalIDClean, unsigned callId) {
    // The call number travels as a double, which holds every 32-bit unsigned value exactly.
    keepForConnect("feed",
                   rt::Value::array({viralObject, tokens, actions, externalIDClean, static_cast<double>(callId)}));
    EventDispatcherFW::dispatchEventWith(SocialNetworkEvents::NEED_TO_SHOW_UPGRADE_CONNECT_TO_SOCIAL_NETWORK);
}

void SNProcessorGuest::appRequest(const rt::Value& userIds, const rt::Value& excludedUserIds,
                                  const rt::Value& viralObject, const rt::Value& tokens, const rt::Value& actions,
                                  unsigned callId) {
    keepForConnect("appRequest", rt::Value::array({userIds, excludedUserIds, viralObject, tokens, actions,
                                                   static_cast<double>(callId)}));
    EventDispatcherFW::dispatchEventWith(SocialNetworkEvents::NEED_TO_SHOW_UPGRADE_CONNECT_TO_SOCIAL_NETWORK);
}

void SNProcessorGuest::invite(const rt::Value& userIds, const rt::Value& viralObject, const rt::Value& tokens,
                              unsigned callId) {
    keepForConnect("invite", rt::Value::array({userIds, viralObject, tokens, static_cast<double>(callId)}));
    EventDispatcherFW::dispatchEventWith(SocialNetworkEvents::NEED_TO_SHOW_CONNECT_TO_SOCIAL_NETWORK);
}
