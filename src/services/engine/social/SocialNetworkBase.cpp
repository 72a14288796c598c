/*
 * Holds the registry of known users, the friend and black lists and one processor per network, and
 * sends each social operation to the right processor. The operations pack their arguments into an
 * array and hand it with a name to route, which calls the processor or queues the call while it is
 * not ready. Viral operations also draw a call number, pass it as the last argument and return it,
 * so the caller can match the answer.
 */
#include "engine/social/SocialNetworkBase.h"

#include <algorithm>
#include <set>

#include "engine/social/SNProcessor.h"
#include "engine/social/SNProcessorGuest.h"
#include "engine/social/SocialLinks.h"
#include "engine/user/User.h"
#include "engine/utils/ObjectUtils.h"
#include "engine/utils/StringUtils.h"
#include "model/common/Settings.h"
#include "rt/core/StaticState.h"

namespace {
struct State {
    SocialNetworkBase::UserMap users;
    std::vector<std::string> friendsIds, blackList;
    std::map<std::string, std::shared_ptr<SNProcessor>> networks;
};
// Created on first use, so static objects in other files can reach it whatever the order of their
// set-up.
State& st() {
    static State s;
    return s;
}
const rt::StaticState::Join joinReset{"SocialNetworkBase", &SocialNetworkBase::reset};

rt::Value listOf(std::initializer_list<rt::Value> items) { return rt::Value::array(items); }
}  // namespace

SocialNetworkBase::UserMap& SocialNetworkBase::Users() { return st().users; }
std::vector<std::string>& SocialNetworkBase::FriendsIDs() { return st().friendsIds; }
std::vector<std::string>& SocialNetworkBase::BlackList() { return st().blackList; }
std::map<std::string, std::shared_ptr<SNProcessor>>& SocialNetworkBase::initializedNetworks() { return st().networks; }

std::shared_ptr<User> SocialNetworkBase::ownUser() { return SocialLinks::get().ownUser(); }

// A null user is ignored, and a key already present gets the new user in place of the old.
void SocialNetworkBase::registerUser(const std::string& key, std::shared_ptr<User> user) {
    if (user) st().users[key] = std::move(user);
}

bool SocialNetworkBase::ready() { return getSNProcesor()->ready(); }
bool SocialNetworkBase::isGuest() { return Settings::NETWORK() == SNCODE_GUEST; }
bool SocialNetworkBase::isFacebook() { return Settings::NETWORK() == SNCODE_FACEBOOK; }

// The code comes from the argument, else from the own player's network, else from the settings.
// The processor is made on first demand and kept under that code until reset.
std::shared_ptr<SNProcessor> SocialNetworkBase::getSNProcesor(const std::string& network) {
    std::string code = network;
    if (code.empty()) {
        auto own = ownUser();
        code = own ? own->network() : std::string();
        if (code.empty()) code = Settings::NETWORK();
    }
    // A reference into a std::map stays valid when other entries are added, so the slot can still
    // be filled if making the processor registers another network.
    auto& slot = st().networks[code];
    if (!slot) {
        if (code == SNCODE_GUEST)
            slot = SNProcessorGuest::getInstance();
        else
            slot = SocialLinks::get().makeFacebookProcessor(Settings::STANDALONE || !Settings::MOBILE);
        // The inert processor is cached like a real one, so a factory wired after this point is
        // not asked again for the same code before a reset.
        if (!slot) slot = std::make_shared<SNProcessor>();
    }
    return slot;
}

std::shared_ptr<User> SocialNetworkBase::getUser(const std::string& eid, const std::string& network) {
    // "42" with network "fb" looks up "42|fb"; an id that already holds a bar is used as it is and
    // the network is ignored.
    std::string key = eid.find('|') != std::string::npos ? eid : eid + "|" + network;
    auto at = st().users.find(key);
    return at == st().users.end() ? nullptr : at->second;
}

std::vector<std::string> SocialNetworkBase::getUsersIDs(const std::string& types, bool sorted, bool friends) {
    if (isGuest()) return {};
    auto own = ownUser();
    const auto& friendsIds = st().friendsIds;
    const auto& blackList = st().blackList;
    std::set<const User*> seen;
    std::vector<std::shared_ptr<User>> chosen;
    for (const auto& [key, user] : st().users) {
        // One user may be registered under several keys; the set of seen pointers lets each into
        // the result once.
        if (!user || user == own || !seen.insert(user.get()).second) continue;
        // Types other than "app" and "notapp" filter nothing.
        if (types == "app" && !user->isApp()) continue;
        if (types == "notapp" && user->isApp()) continue;
        std::string id = user->externalID();
        if (friends && !StringUtils::contains(friendsIds, id)) continue;
        // The black list may hold ids with or without the network part, so both forms are checked.
        if (StringUtils::contains(blackList, id) || StringUtils::contains(blackList, user->externalIDClean())) continue;
        chosen.push_back(user);
    }
    if (sorted) {
        // Ties keep the registry's order, which is by external id.
        std::stable_sort(chosen.begin(), chosen.end(), [](const auto& a, const auto& b) {
            // App users come first, then higher levels: an app user of level 3, a non-user of
            // level 9 and an app user of level 7 come out as 7, 3, 9.
            if (a->isApp() != b->isApp()) return a->isApp();
            return a->level() > b->level();
        });
    }
    std::vector<std::string> out;
    for (const auto& user : chosen) out.push_back(user->externalID());
    return out;
}

// Reduces ids to the bare form of the current network, without the app owner and the own player.
// On network "fb", "12|fb,34|xx,56" becomes "12,56": the first loses its suffix, the second
// belongs elsewhere, the third has no network and passes. An array comes back as an array, a
// string as a string, and other values unchanged.
rt::Value SocialNetworkBase::prepareUsersIds(const rt::Value& ids) {
    std::vector<std::string> in;
    if (ids.isString()) {
        in = StringUtils::split(ids.asString(), ',');
    } else if (ids.isArray()) {
        for (size_t i = 0; i < ids.size(); ++i) in.push_back(ids.at(i).toString());
    } else {
        return ids;
    }
    const std::string network = Settings::NETWORK();
    const std::string owner = Settings::APP_OWNER_ID();
    auto own = ownUser();
    const std::string ownClean = own ? own->externalIDClean() : std::string();
    std::vector<std::string> out;
    for (const std::string& id : in) {
        if (id.find("velm") != std::string::npos) continue;
        std::string clean = id;
        if (size_t bar = id.find('|'); bar != std::string::npos) {
            if (id.substr(bar + 1) != network) continue;
            clean = id.substr(0, bar);
        }
        if (clean == owner || clean == ownClean) continue;
        out.push_back(clean);
    }
    if (ids.isArray()) return ObjectUtils::listOf(out);
    return StringUtils::join(out, ",");
}

bool SocialNetworkBase::isPermissionsLoaded() { return getSNProcesor()->permissionsLoaded(); }

// A comma-separated list asks for all its names: the first one missing gives false.
bool SocialNetworkBase::hasPermission(const std::string& permissions) {
    auto processor = getSNProcesor();
    if (permissions.find(',') == std::string::npos) return processor->hasPermission(permissions);
    for (const auto& name : StringUtils::split(permissions, ','))
        if (!processor->hasPermission(name)) return false;
    return true;
}

std::string SocialNetworkBase::getCorrectImageUrl(const rt::Value& image) {
    return getSNProcesor()->getCorrectImageUrl(image);
}

// The arguments are matched by position, so each array built below must follow the parameter order
// of the processor method named. A guest processor made by this very call is not ready before the
// next frame, so that call is queued.
void SocialNetworkBase::route(const std::string& funcName, const rt::Value& args, const std::string& network) {
    auto processor = getSNProcesor(network);
    if (!processor->ready())
        processor->addProcessToQueue(funcName, args);
    else
        processor->call(funcName, args);
}

void SocialNetworkBase::relogin() { route("relogin", rt::Value::array()); }
void SocialNetworkBase::getUserId(const std::string& network) { route("getUserId", rt::Value::array(), network); }
void SocialNetworkBase::loadInfo() { route("loadInfo", rt::Value::array()); }
void SocialNetworkBase::loadFriendsList(bool force) { route("loadFriendsList", listOf({force})); }
void SocialNetworkBase::loadExternalUsersData(const rt::Value& ids) { route("loadExternalUsersData", listOf({ids})); }
namespace {
// Unique for the run, so an answer of a call made before a reset matches nothing.
unsigned nextCallId() {
    static unsigned last = 0;
    // Counts up before returning, so the first number is 1 and 0 stays free for calls without a
    // number.
    return ++last;
}
}  // namespace

unsigned SocialNetworkBase::invite(const rt::Value& userIds, const rt::Value& viralObject, const rt::Value& tokens) {
    // Drawn before routing, because the processor needs the number along with the arguments.
    unsigned id = nextCallId();
    route("invite", listOf({userIds, viralObject, tokens, static_cast<double>(id)}));
    return id;
}
unsigned SocialNetworkBase::feed(const rt::Value& viralObject, const rt::Value& tokens, const rt::Value& actions,
                                 const rt::Value& externalIDClean) {
    unsigned id = nextCallId();
    route("feed", listOf({viralObject, tokens, actions, externalIDClean, static_cast<double>(id)}));
    return id;
}
unsigned SocialNetworkBase::appRequest(const rt::Value& userIds, const rt::Value& excludedUserIds,
                                       const rt::Value& viralObject, const rt::Value& tokens,
                                       const rt::Value& actions) {
    unsigned id = nextCallId();
    route("appRequest", listOf({userIds, excludedUserIds, viralObject, tokens, actions, static_cast<double>(id)}));
    return id;
}
unsigned SocialNetworkBase::publishStory(const rt::Value& action, const rt::Value& type, const rt::Value& subtype,
                                         bool explicitShare) {
    unsigned id = nextCallId();
    route("publishStory", listOf({action, type, subtype, explicitShare, static_cast<double>(id)}));
    return id;
}
void SocialNetworkBase::requestPermission(const std::string& permissions) {
    route("requestPermission", listOf({permissions}));
}
void SocialNetworkBase::getAlbumsList() { route("getAlbumsList", rt::Value::array()); }
void SocialNetworkBase::createAlbum(const rt::Value& name) { route("createAlbum", listOf({name})); }
void SocialNetworkBase::uploadPhotoToAlbum(const rt::Value& albumID, const rt::Value& data) {
    route("uploadPhotoToAlbum", listOf({albumID, data}));
}
void SocialNetworkBase::share(const rt::Value& link) { route("share", listOf({link})); }
void SocialNetworkBase::sendAppEvent(const rt::Value& eventName, const rt::Value& valueToSum,
                                     const rt::Value& parameters) {
    route("sendAppEvent", listOf({eventName, valueToSum, parameters}));
}
void SocialNetworkBase::submitScore(const rt::Value& value) { route("submitScore", listOf({value})); }

// The call counter is left out on purpose of this clearing, as it lives outside State. Processors
// made here are released with the map, while the guest one is also held by its own class and has
// its own reset.
void SocialNetworkBase::reset() {
    st() = State{};
    afterConnectFunction.clear();
    afterConnectFunctionParameters = rt::Value();
    lastViralRequestType.clear();
}
