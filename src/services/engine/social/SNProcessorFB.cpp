#include "engine/social/SNProcessorFB.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <span>

#include "engine/debug/Debug.h"
#include "engine/debug/Exception.h"
#include "engine/display/scene/Scene.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/mobile/Statistic.h"
#include "engine/social/FacebookError.h"
#include "engine/social/FacebookJS.h"
#include "engine/social/GraphApiCall.h"
#include "engine/social/SocialLinks.h"
#include "engine/social/SocialNetworkBase.h"
#include "engine/social/SocialNetworkEvents.h"
#include "engine/social/SocialNetworkUtils.h"
#include "engine/transport/Http.h"
#include "engine/user/User.h"
#include "engine/user/UserConsts.h"
#include "engine/utils/ExternalInterfaceManager.h"
#include "engine/utils/ObjectUtils.h"
#include "engine/utils/StringUtils.h"
#include "model/common/Settings.h"
#include "model/common/Urls.h"
#include "rt/codec/Base64.h"
#include "rt/core/Json.h"
#include "rt/core/Numeric.h"
#include "rt/core/StaticState.h"
#include "rt/net/UrlEncoding.h"
#include "rt/render/PixelBuffer.h"
#include "rt/vector/Bitmap.h"
#include "rt/vector/BitmapData.h"
#include "rt/vector/BlurFilter.h"

namespace {
const rt::StaticState::Join joinReset{"SNProcessorFB", &SNProcessorFB::reset};

constexpr const char* kProfileFields =
    "id,first_name,last_name,birthday,link,gender,currency,email,location,third_party_id";
constexpr int kJpegQuality = 90;
constexpr const char* kOtherPlayerFields =
    "id,first_name,last_name,birthday,link,gender,currency,email,location,installed";

void send(std::string_view name, const rt::Value& data = nullptr) { EventDispatcherFW::dispatchEventWith(name, data); }
void page(const std::string& function, ExternalInterfaceManager::Args args = {}) {
    ExternalInterfaceManager::call(function, args);
}

std::string textOr(const rt::Value& reply, const char* key) {
    return reply.has(key) ? ObjectUtils::textOf(reply.get(key)) : "";
}

std::string setting(const char* key) {
    return Settings::hasSetting(key) ? ObjectUtils::textOf(Settings::getSetting(key)) : "";
}
std::string network() { return setting("NETWORK"); }

bool hasEntries(const rt::Value& v) {
    if (v.isArray()) return v.size() > 0;
    if (v.isObject()) return !v.keys().empty();
    return false;
}

// A page answer that came as JSON text; anything else unchanged.
rt::Value decoded(const rt::Value& reply) {
    if (!reply.isString()) return reply;
    rt::Value v = rt::json::parse(reply.asString()).value;
    return v.isUndefined() ? reply : v;
}

// The query of a next-page address as request parameters.
rt::Value nextPageParams(const std::string& next) {
    size_t q = next.find('?');
    if (q == std::string::npos) return rt::Value::object();
    auto params = rt::decodeQuery(next.substr(q + 1));
    if (!params) return rt::Value::object();
    // The page's own token is not reused: each call adds the current one.
    rt::Value out = rt::Value::object();
    for (const auto& key : params->keys())
        if (key != "access_token") out.set(key, params->get(key));
    return out;
}

// The escape rule of ECMAScript's escape().
std::string escapeText(const std::string& s) {
    return rt::percentEncode(s, [](unsigned char c) {
        return c < 0x80 &&
               (std::isalnum(c) || c == '@' || c == '*' || c == '_' || c == '+' || c == '-' || c == '.' || c == '/');
    });
}

std::shared_ptr<User> playerFor(const std::string& id) {
    auto user = SocialNetworkBase::getUser(id, network());
    return user ? user : std::make_shared<User>();
}

void addFriendId(const std::string& id) { SocialNetworkBase::FriendsIDs().push_back(id); }

// Every entry of a friends page with an id becomes a registered friend, its
// fields filled by `fill`.
void addFriends(const rt::Value& list, const std::function<void(User&, const rt::Value&)>& fill) {
    for (size_t i = 0; i < list.size(); ++i) {
        rt::Value entry = list.at(i);
        std::string id = ObjectUtils::textOf(entry.get("id"));
        if (id.empty()) continue;
        auto user = playerFor(id);
        user->setNetwork(network());
        user->setExternalID(id);
        fill(*user, entry);
        SocialNetworkBase::registerUser(user->externalID(), user);
        addFriendId(user->externalID());
    }
}

// The address of a reply's next page, or "" on its last.
std::string nextPageOf(const rt::Value& reply) {
    rt::Value next = reply.get("paging").get("next");
    return next.isString() ? next.asString() : std::string();
}
}  // namespace

std::vector<std::string> SNProcessorFB::idList(const rt::Value& ids) {
    std::vector<std::string> out;
    if (ids.isArray()) {
        for (size_t i = 0; i < ids.size(); ++i) out.push_back(ObjectUtils::textOf(ids.at(i)));
    } else if (ids.isString() && !ids.asString().empty()) {
        out = StringUtils::split(ids.asString(), ',');
    }
    return out;
}

std::shared_ptr<SNProcessorFB> SNProcessorFB::getInstance() { return instanceOf<SNProcessorFB>(); }

void SNProcessorFB::reset() {
    slotOf<SNProcessorFB>().reset();
    SHORT_ACCESS_TOKEN.clear();
    LONG_ACCESS_TOKEN.clear();
}

SNProcessorFB::SNProcessorFB(Key) {}

// The relogin listener holds the processor weakly: nothing to remove (the
// bus may be gone already when the last processor goes at exit).
SNProcessorFB::~SNProcessorFB() = default;

std::string SNProcessorFB::ACCESS_TOKEN() const {
    return LONG_ACCESS_TOKEN.empty() ? SHORT_ACCESS_TOKEN : LONG_ACCESS_TOKEN;
}
std::string SNProcessorFB::GRAPH_API_URL() { return GraphApiCall::graphApiUrl(); }
bool SNProcessorFB::USE_GRAPH_PROXY() { return GraphApiCall::useGraphProxy(); }

rt::Value SNProcessorFB::viralResponse(const std::string& status, const rt::Value& receivers,
                                       const rt::Value& requestId) {
    return rt::Value::object({{"status", status}, {"receivers", receivers}, {"requestId", requestId}});
}

void SNProcessorFB::initialize() {
    SHORT_ACCESS_TOKEN = setting("FB_SHORT_ACCESS_TOKEN");
    LONG_ACCESS_TOKEN = setting("FB_LONG_ACCESS_TOKEN");
    grantedPermissions_.clear();
    std::weak_ptr<SNProcessorFB> weak = weak_from_this();
    reloginToken_ = EventDispatcherFW::addEventListener(SocialNetworkEvents::NEED_TO_RELOGIN, [weak](const FwEvent&) {
        auto self = weak.lock();
        // Once the application is ready the lobby offers the relogin dialog.
        if (self && !SocialLinks::get().applicationIsReady()) self->relogin();
    });
    if (LONG_ACCESS_TOKEN.empty())
        getLongAccessToken();
    else
        getLoginStatus();
    ExternalInterfaceManager::addCallback("exportScreenshot",
                                          [](const std::vector<rt::Value>&) { return rt::Value(exportScreenshot()); });
}

// ---- login ----

void SNProcessorFB::getLongAccessToken() {
    if (tokenExchanges_ >= TOKEN_EXCHANGE_LIMIT) {
        Debug::warn("SNProcessorFB::getLongAccessToken - no long-lived token after " +
                    std::to_string(TOKEN_EXCHANGE_LIMIT) + " exchanges");
        send(SocialNetworkEvents::EXTERNAL_USER_ID_RECEIVING_FAILED);
        send(SocialNetworkEvents::LOGIN_FAILED);
        return;
    }
    ++tokenExchanges_;
    auto own = SocialNetworkBase::ownUser();
    rt::Value fields = rt::Value::object(
        {{"getlat", true}, {"sat", SHORT_ACCESS_TOKEN}, {"eid", own ? own->externalIDClean() : std::string()}});
    std::weak_ptr<SNProcessorFB> weak = weak_from_this();
    SocialLinks::get().callGeneral("graphproxy", std::move(fields), HttpCallback([weak](const rt::Value& answer) {
                                       if (auto self = weak.lock()) self->onLongAccessToken(answer);
                                   }),
                                   HttpCallback([weak](const rt::Value&) {
                                       // The request's fields carry the short-lived token: none of them is logged.
                                       Debug::error("SNProcessorFB::getLongAccessToken - the token exchange failed");
                                       if (auto self = weak.lock()) self->getLoginStatus();
                                   }));
}

void SNProcessorFB::onLongAccessToken(const rt::Value& received) {
    rt::Value answer = received;
    if (answer.isString()) {
        answer = rt::json::parse(answer.asString()).value;
        if (answer.isUndefined()) {
            Debug::warn("SNProcessorFB::getLongAccessToken - the exchange answer is no JSON");
            return;
        }
    }
    if (answer.isObject()) {
        if (answer.has("getlat")) {
            std::string t = ObjectUtils::textOf(answer.get("getlat"));
            const std::string prefix = "access_token=";
            if (t.rfind("access_token", 0) == 0) {
                if (t.rfind(prefix, 0) == 0) t = t.substr(prefix.size());
                LONG_ACCESS_TOKEN = t.substr(0, t.find('&'));
            }
        } else if (answer.has("access_token")) {
            LONG_ACCESS_TOKEN = ObjectUtils::textOf(answer.get("access_token"));
        }
    }
    getLoginStatus();
}

void SNProcessorFB::getLoginStatus() {
    std::weak_ptr<SNProcessorFB> weak = weak_from_this();
    FacebookJS::getInstance().request("getLoginStatus", true, [weak](const rt::Value& data, const rt::Value& answer) {
        if (auto self = weak.lock()) self->onLoginStatus(data, answer);
    });
}

void SNProcessorFB::onLoginStatus(const rt::Value& data, const rt::Value& answer) {
    if (!hasEntries(answer)) return;
    std::weak_ptr<SNProcessorFB> weak = weak_from_this();
    auto login = [weak] {
        FacebookJS::getInstance().request("login", nullptr, [weak](const rt::Value& d, const rt::Value& a) {
            if (auto self = weak.lock()) self->onLoginStatus(d, a);
        });
    };
    std::string status = ObjectUtils::textOf(answer.get("status"));
    if (status == "connected") {
        SHORT_ACCESS_TOKEN = ObjectUtils::textOf(answer.get("authResponse").get("accessToken"));
        if (LONG_ACCESS_TOKEN.empty())
            getLongAccessToken();
        else
            loadPermissions();
    } else if (status == "not_authorized") {
        if (!data.isNil()) {
            LONG_ACCESS_TOKEN.clear();
            login();
        } else if (!answer.has("authResponse") || answer.get("authResponse").isNil()) {
            Debug::log("User cancelled login or did not fully authorize.");
        } else {
            login();
        }
    } else {
        page("alert", {rt::Value("Please log in to Facebook")});
    }
}

void SNProcessorFB::relogin() {
    SHORT_ACCESS_TOKEN.clear();
    LONG_ACCESS_TOKEN.clear();
    tokenExchanges_ = 0;
    getLoginStatus();
}

void SNProcessorFB::loadPermissions() {
    graph("/me/permissions", nullptr, "loadPermissions", [](SNProcessorFB& self, const rt::Value& reply) {
        self.onPermissionsLoaded(reply);
    })->execute();
}

void SNProcessorFB::onPermissionsLoaded(const rt::Value& response, const rt::Value&) {
    tokenExchanges_ = 0;
    grantedPermissions_.clear();
    rt::Value list = response.get("data");
    for (size_t i = 0; list.isArray() && i < list.size(); ++i) {
        rt::Value entry = list.at(i);
        if (ObjectUtils::textOf(entry.get("status")) == "granted")
            grantedPermissions_.push_back(ObjectUtils::textOf(entry.get("permission")));
    }
    permissionsLoaded_ = true;
    setReady(true);
    send(SocialNetworkEvents::PERMISSIONS_UPDATED);
}

void SNProcessorFB::requestPermission(const rt::Value& permission) {
    SNProcessor::requestPermission(permission);  // leaves full screen
    std::weak_ptr<SNProcessorFB> weak = weak_from_this();
    tokenExchanges_ = 0;
    FacebookJS::getInstance().request(
        "login", rt::Value::object({{"scope", ObjectUtils::textOf(permission)}, {"auth_type", "rerequest"}}),
        [weak](const rt::Value& d, const rt::Value& a) {
            if (auto self = weak.lock()) self->onLoginStatus(d, a);
        });
}

// ---- Graph requests ----

std::shared_ptr<GraphApiCall> SNProcessorFB::graph(const std::string& path, const rt::Value& params,
                                                   const std::string& debugName,
                                                   std::function<void(SNProcessorFB&, const rt::Value&)> onReply) {
    std::weak_ptr<SNProcessorFB> weak = weak_from_this();
    auto call = GraphApiCall::create(path, params.isObject() ? params.deepCopy() : rt::Value::object(), ACCESS_TOKEN());
    call->setDebugName(debugName)
        .setFunctionComplete([weak, onReply](const rt::Value& reply) {
            if (auto self = weak.lock()) onReply(*self, reply);
        })
        .setFunctionError([weak](const rt::Value& failure) {
            if (auto self = weak.lock()) self->proxyConnectErrorHandler(failure);
        })
        .setUseGraphProxy(USE_GRAPH_PROXY());
    return call;
}

void SNProcessorFB::proxyConnectErrorHandler(const rt::Value&) {
    Debug::error("SNProcessorFB::proxyConnectErrorHandler");
    auto own = SocialNetworkBase::ownUser();
    Exception("social", "Failed connection to proxy. externalID:" + (own ? own->externalID() : std::string()));
}

void SNProcessorFB::getUserId() {
    graph("/me", rt::Value::object({{"fields", "id"}}), "getUserId",
          [](SNProcessorFB& self, const rt::Value& reply) { self.getUserIdHandler(reply); })
        ->setEventIfError(std::string(SocialNetworkEvents::EXTERNAL_USER_ID_RECEIVING_FAILED))
        .execute();
}

void SNProcessorFB::getUserIdHandler(const rt::Value& reply) {
    if (hasEntries(reply)) {
        send(
            SocialNetworkEvents::EXTERNAL_USER_ID_RECEIVED,
            rt::Value::object(
                {{"eid", ObjectUtils::textOf(reply.get("id"))}, {"external_data", ACCESS_TOKEN()}, {"network", "fb"}}));
        return;
    }
    Debug::warn("SNProcessorFB::getUserIdHandler - Facebook return empty data");
    send(SocialNetworkEvents::EXTERNAL_USER_ID_RECEIVING_FAILED);
    FacebookError::handle(FacebookError::EMPTY_USER_ID,
                          rt::Value::object({{"function", "getUserIdHandler"}, {"data", reply}}));
}

std::string SNProcessorFB::convertDOB(const std::string& dob) {
    auto parts = StringUtils::split(dob, '/');
    if (parts.size() < 3) return "";
    for (int i = 0; i < 2; ++i)
        if (parts[i].size() == 1) parts[i] = "0" + parts[i];
    return parts[2] + "-" + parts[0] + "-" + parts[1];
}

void SNProcessorFB::applyProfile(User& user, const rt::Value& reply) {
    user.setEmail(textOr(reply, "email"));
    user.setFirstName(textOr(reply, "first_name"));
    user.setLastName(textOr(reply, "last_name"));
    user.setLink(textOr(reply, "link"));
    user.setBirthday(reply.has("birthday") ? convertDOB(ObjectUtils::textOf(reply.get("birthday"))) : "");
    if (reply.has("gender")) {
        std::string g = ObjectUtils::textOf(reply.get("gender"));
        user.setSex(g == "male" ? UserConsts::MALE : g == "female" ? UserConsts::FEMALE : 0);
    }
    if (reply.has("location")) {
        rt::Value location = reply.get("location");
        if (location.has("city")) user.setCity(ObjectUtils::textOf(location.get("city")));
        if (location.has("country")) user.setCountry(ObjectUtils::textOf(location.get("country")));
    }
}

void SNProcessorFB::loadInfo() {
    graph("/me", rt::Value::object({{"fields", kProfileFields}}), "loadInfo",
          [](SNProcessorFB& self, const rt::Value& reply) { self.loadInfoHandler(reply); })
        ->execute();
}

void SNProcessorFB::loadInfoHandler(const rt::Value& reply) {
    auto own = SocialNetworkBase::ownUser();
    if (!own || !reply.isObject()) return;
    own->setNetwork(network());
    own->setIsApp(true);
    own->setExternalID(ObjectUtils::textOf(reply.get("id")));
    applyProfile(*own, reply);
    rt::Value currency = reply.has("currency") ? reply.get("currency") : rt::Value::null();
    own->set("currency", currency);
    own->set("sid", textOr(reply, "third_party_id"));
    if (!Settings::MOBILE)
        own->set("currencyCode", currency.isObject() ? currency.get("user_currency") : rt::Value::null());
    loadPhoto(own->externalIDClean());
    SocialNetworkBase::registerUser(own->externalID(), own);
    if (!Settings::MOBILE && setting("MODE") != "LOCAL") {
        loadUserPaymentMobilePricepoints();
        loadUserPromo();
    }
    checkInvitor();
    send(SocialNetworkEvents::EXTERNAL_USER_DATA_LOADED);
    page("setUserSid", {own->get("sid")});
}

void SNProcessorFB::loadUserPaymentMobilePricepoints() {
    graph("/me", rt::Value::object({{"fields", "payment_mobile_pricepoints"}}), "loadUserPaymentMobilePricepoints",
          [](SNProcessorFB&, const rt::Value& reply) {
              auto own = SocialNetworkBase::ownUser();
              rt::Value currency = own ? own->get("currency") : rt::Value();
              if (!currency.isObject() || !currency.has("usd_exchange")) return;
              double exchange = currency.get("usd_exchange").toNumber();
              rt::Value points = reply.get("payment_mobile_pricepoints");
              rt::Value list = points.get("pricepoints");
              for (size_t i = 0; list.isArray() && i < list.size(); ++i) {
                  rt::Value entry = list.at(i);
                  if (entry.isObject()) entry.set("USD_price", exchange * entry.get("payer_amount").toNumber());
              }
              own->set("paymentMobilePricepoints", points);
              send(FwEventType::BILLING_MOBILE_PRICEPOINTS_LOADED);
          })
        ->execute();
}

void SNProcessorFB::loadUserPromo() {
    graph("/me", rt::Value::object({{"fields", "is_eligible_promo"}}), "loadUserPromo",
          [](SNProcessorFB&, const rt::Value& reply) {
              if (auto own = SocialNetworkBase::ownUser()) own->set("isEligiblePromo", reply.get("is_eligible_promo"));
              send(SocialNetworkEvents::FACEBOOK_IS_ELIGIBLE_PROMO_LOADED);
          })
        ->execute();
}

void SNProcessorFB::loadPhoto(const std::string& uid) {
    graph("/" + uid + "/picture",
          rt::Value::object({{"redirect", 0}, {"width", 200}, {"height", 200}, {"type", "square"}}), "loadPhoto",
          [uid](SNProcessorFB&, const rt::Value& reply) {
              rt::Value url = reply.get("data").get("url");
              if (url.isNil()) return;
              auto registered = SocialNetworkBase::getUser(uid, network());
              auto user = registered ? registered : std::make_shared<User>();
              user->setPhotoTemp(ObjectUtils::textOf(url));
              if (!registered) return;
              std::vector<std::string> fields(UserConsts::SOCIAL_FIELDS.begin(), UserConsts::SOCIAL_FIELDS.end());
              SocialNetworkUtils::updateStoredUserData(SocialNetworkUtils::Ids{registered->externalID()}, {},
                                                       std::move(fields));
          })
        ->execute();
}

// ---- friends and other players ----

void SNProcessorFB::loadFriendsList(bool) {
    if (!hasPermission(SocialNetworkBase::PERMISSION_USER_FRIENDS))
        return send(SocialNetworkEvents::EXTERNAL_FRIENDS_DATA_LOAD_FAILED);
    rt::Value first = rt::Value::object({{"fields", "id,first_name,last_name,installed"}, {"limit", 5}});
    friendsWalk_ = PageWalk{};
    followPage(friendsWalk_, first, "friends");
    loadFriendsPage(first);
}

bool SNProcessorFB::followPage(PageWalk& walk, const rt::Value& params, const char* list) {
    // The parameters hold the cursor; the page's own token is not among them.
    if (!walk.cursors.insert(rt::json::stringify(params)).second) {
        Debug::warn(std::string("SNProcessorFB - the ") + list + " pages end: a next page that was asked for already");
        return false;
    }
    if (walk.pages >= FRIEND_PAGES_LIMIT) {
        Debug::warn(std::string("SNProcessorFB - the ") + list + " pages end after " +
                    std::to_string(FRIEND_PAGES_LIMIT) + " pages");
        return false;
    }
    ++walk.pages;
    return true;
}

void SNProcessorFB::loadFriendsPage(const rt::Value& params) {
    std::weak_ptr<SNProcessorFB> weak = weak_from_this();
    graph("/me/friends", params, "loadFriendsList",
          [](SNProcessorFB& self, const rt::Value& reply) { self.onInAppFriendsLoaded(reply); })
        ->setFunctionError([weak](const rt::Value& failure) {
            send(SocialNetworkEvents::EXTERNAL_FRIENDS_DATA_LOAD_FAILED);
            if (auto self = weak.lock()) self->proxyConnectErrorHandler(failure);
        })
        .execute();
}

void SNProcessorFB::onInAppFriendsLoaded(const rt::Value& reply) {
    rt::Value total = reply.get("summary").get("total_count");
    if (total.isNumber() && rt::integerOf<long long>(total.toNumber()) == 0LL)
        return send(SocialNetworkEvents::EXTERNAL_FRIENDS_DATA_LOADED);
    rt::Value list = reply.get("data");
    if (!list.isArray()) {
        send(SocialNetworkEvents::EXTERNAL_FRIENDS_DATA_LOAD_FAILED);
        FacebookError::handle(FacebookError::FRIENDS_WITHOUT_DATA,
                              rt::Value::object({{"function", "onInAppFriendsLoaded"}, {"data", reply}}));
        return;
    }
    addFriends(list, [](User& user, const rt::Value& entry) {
        user.setFirstName(textOr(entry, "first_name"));
        user.setLastName(textOr(entry, "last_name"));
        user.setIsApp(entry.get("installed").toBool());
    });
    if (std::string next = nextPageOf(reply); !next.empty()) {
        rt::Value params = nextPageParams(next);
        if (followPage(friendsWalk_, params, "friends")) return loadFriendsPage(params);
    }
    rt::Value first = rt::Value::object();
    invitableWalk_ = PageWalk{};
    followPage(invitableWalk_, first, "invitable friends");
    loadInvitableFriends(first);
}

void SNProcessorFB::loadInvitableFriends(const rt::Value& params) {
    graph("/me/invitable_friends", params, "loadInvitableFriends", [](SNProcessorFB& self, const rt::Value& reply) {
        self.onInvitableFriendsLoaded(reply);
    })->execute();
}

void SNProcessorFB::onInvitableFriendsLoaded(const rt::Value& reply) {
    rt::Value list = reply.get("data");
    if (!list.isArray()) {
        FacebookError::handle(FacebookError::INVITABLE_WITHOUT_DATA,
                              rt::Value::object({{"function", "onInvitableFriendsLoaded"}, {"response", reply}}));
        send(SocialNetworkEvents::EXTERNAL_FRIENDS_DATA_LOADED);
        return;
    }
    addFriends(list, [](User& user, const rt::Value& entry) {
        user.setFullName(textOr(entry, "name"));
        user.setPhotoSocial(ObjectUtils::textOf(entry.get("picture").get("data").get("url")));
        user.setIsApp(false);
    });
    if (std::string next = nextPageOf(reply); !next.empty()) {
        rt::Value params = nextPageParams(next);
        if (followPage(invitableWalk_, params, "invitable friends")) return loadInvitableFriends(params);
    }
    processAfterConnectFunction();
    send(SocialNetworkEvents::EXTERNAL_FRIENDS_DATA_LOADED);
}

void SNProcessorFB::processAfterConnectFunction() {
    const std::string& name = SocialNetworkBase::afterConnectFunction;
    if (name.empty()) return;
    rt::Value args = SocialNetworkBase::afterConnectFunctionParameters;
    call(name, args.isArray() ? args : rt::Value::array());
}

void SNProcessorFB::loadExternalUsersData(const rt::Value& ids) {
    const auto& friends = SocialNetworkBase::FriendsIDs();
    for (const auto& id : idList(ids)) {
        auto user = SocialNetworkBase::getUser(id, network());
        if (!user) continue;
        std::string eid = user->externalID();
        bool invitable = !user->isApp() && std::find(friends.begin(), friends.end(), eid) != friends.end();
        std::string clean = user->externalIDClean();
        if (invitable || user->network() != SocialNetworkBase::SNCODE_FACEBOOK ||
            clean.find("velm") != std::string::npos)
            continue;
        graph("/" + clean, rt::Value::object({{"fields", kOtherPlayerFields}}), "loadExternalUsersData",
              [user](SNProcessorFB& self, const rt::Value& reply) { self.loadExternalUsersDataHandle(user, reply); })
            ->execute();
    }
}

void SNProcessorFB::loadExternalUsersDataHandle(const std::shared_ptr<User>& user, const rt::Value& reply) {
    if (!reply.isObject()) return;
    user->setNetwork(network());
    std::string id = ObjectUtils::textOf(reply.get("id"));
    if (!id.empty()) user->setExternalID(id);
    applyProfile(*user, reply);
    user->setIsApp(reply.get("installed").toBool());
    if (!id.empty()) loadPhoto(id);
    send(SocialNetworkEvents::EXTERNAL_USERS_DATA_LOADED);
}

void SNProcessorFB::checkInvitor() {
    std::string requestIds = setting("FB_REQUEST_IDS");
    if (requestIds.empty()) return;
    auto ids = StringUtils::split(requestIds, ',');
    graph("/" + ids.front(), nullptr, "checkInvitor", [ids](SNProcessorFB&, const rt::Value& reply) {
        if (!reply.has("from")) return;
        std::string invitor = ObjectUtils::textOf(reply.get("from").get("id")) + "|fb";
        auto own = SocialNetworkBase::ownUser();
        std::string ownClean = own ? own->externalIDClean() : std::string();
        page("deleteRequest", {rt::Value(ObjectUtils::textOf(reply.get("id")) + "_" + ownClean)});
        if (own && own->get("registration").toBool())
            SocialLinks::get().callGame("checkInvite",
                                        rt::Value::object({{"eid", own->externalID()}, {"invitor", invitor}}), {}, {});
        rt::Value data = reply.get("data");
        if (!data.isNil() && ObjectUtils::textOf(data) != "")
            Statistic::sendViralReturnedData(
                rt::Value::object({{"code", data}, {"eid_from", invitor}, {"ids", StringUtils::join(ids, ",")}}));
    })->execute();
}

// ---- publishing ----

void SNProcessorFB::invite(const rt::Value& userIds, const rt::Value& viralObject, const rt::Value& tokens,
                           unsigned callId) {
    SNProcessor::invite(userIds, viralObject, tokens, callId);  // leaves full screen
    rt::Value data = rt::Value::object({{"method", "apprequests"},
                                        {"message", viralObject.get("description")},
                                        {"title", viralObject.get("title")},
                                        {"data", viralObject.get("token_id")}});
    auto ids = idList(userIds);
    if (ids.empty())
        data.set("filters", rt::Value::array({"app_non_users"}));
    else
        data.set("to", ObjectUtils::listOf(ids));
    std::weak_ptr<SNProcessorFB> weak = weak_from_this();
    FacebookJS::getInstance().request("ui", data, [weak, callId](const rt::Value&, const rt::Value& answer) {
        auto self = weak.lock();
        if (!self) return;
        rt::Value to = answer.get("to");
        if (to.isArray() && to.size() > 0)
            self->onInvite(viralResponse("success", to, answer.get("request")), callId);
        else
            self->onInvite(viralResponse("failed"), callId);
        page("enableAll");
    });
}

void SNProcessorFB::appRequest(const rt::Value& userIds, const rt::Value& excludedUserIds, const rt::Value& viralObject,
                               const rt::Value& tokens, const rt::Value& actions, unsigned callId) {
    SNProcessor::appRequest(userIds, excludedUserIds, viralObject, tokens, actions, callId);  // leaves full screen
    if (Settings::MOBILE) return;
    page("disableAll");
    rt::Value data = rt::Value::object({{"method", "apprequests"},
                                        {"to", StringUtils::join(idList(userIds), ",")},
                                        {"exclude_ids", StringUtils::join(idList(excludedUserIds), ",")},
                                        {"message", viralObject.get("description")},
                                        {"title", viralObject.get("title")},
                                        {"data", viralObject.get("token_id")}});
    std::weak_ptr<SNProcessorFB> weak = weak_from_this();
    FacebookJS::getInstance().request("ui", data, [weak, callId](const rt::Value&, const rt::Value& answer) {
        page("enableAll");
        auto self = weak.lock();
        if (!self) return;
        if (answer.has("to"))
            self->onAppRequestSuccess(viralResponse("success", answer.get("to"), answer.get("request")), callId);
        else
            self->onAppRequestFail(viralResponse("failed"), callId);
    });
}

void SNProcessorFB::feed(const rt::Value& viralObject, const rt::Value&, const rt::Value& actions,
                         const rt::Value& externalIDClean, unsigned callId) {
    std::string link = setting("LANDING_PAGE");
    if (link.empty()) link = setting("APPLICATION_WEB");
    link += "?" + (actions.isObject() ? rt::encodeQuery(actions) : std::string());
    std::string target = externalIDClean.isNil() ? std::string("me") : ObjectUtils::textOf(externalIDClean);
    bool ownWall = target == "me";
    rt::Value params = rt::Value::object({{"link", link}});
    if (ownWall) {
        params.set("actions",
                   rt::json::stringify(rt::Value::object({{"name", viralObject.get("actions")}, {"link", link}})));
        if (GraphApiCall::settingOn("FEED_WITH_IMAGE")) {
            params.set("name", viralObject.get("title"));
            params.set("description", viralObject.get("description"));
            params.set("caption", viralObject.get("caption"));
            params.set("picture", viralObject.get("image"));
        } else {
            params.set("message", viralObject.get("description"));
        }
    } else {
        auto own = SocialNetworkBase::ownUser();
        params = rt::Value::object({{"app_id", Settings::getSetting("APP_ID")},
                                    {"from", own ? own->externalIDClean() : std::string()},
                                    {"to", target},
                                    {"link", link},
                                    {"name", viralObject.get("title")},
                                    {"description", viralObject.get("description")},
                                    {"caption", viralObject.get("caption")},
                                    {"picture", viralObject.get("image")}});
    }
    if (ownWall && hasPermission(SocialNetworkBase::PERMISSION_PUBLISH_ACTIONS)) {
        graph("/me/feed", params, "feed",
              [callId](SNProcessorFB& self, const rt::Value& reply) { self.onFeed(reply, callId); })
            ->setMethod("POST")
            .setEventIfError(std::string(SocialNetworkEvents::FEED_FAIL), answerOf(nullptr, callId))
            .execute();
        return;
    }
    params.set("method", "feed");
    std::weak_ptr<SNProcessorFB> weak = weak_from_this();
    FacebookJS::getInstance().request("ui", params, [weak, callId](const rt::Value& data, const rt::Value& answer) {
        if (auto self = weak.lock()) self->onFeed2(data, answer, callId);
    });
}

void SNProcessorFB::onFeed(const rt::Value& reply, unsigned callId) { feedAnswered(reply, "onFeed", callId); }

void SNProcessorFB::onFeed2(const rt::Value&, const rt::Value& reply, unsigned callId) {
    feedAnswered(reply, "onFeed2", callId);
}

void SNProcessorFB::feedAnswered(const rt::Value& reply, const char* from, unsigned callId) {
    rt::Value answer = decoded(reply);
    rt::Value id = answer.has("id") ? answer.get("id") : answer.get("post_id");
    if (!id.isNil()) {
        onFeedSuccess(rt::Value::object({{"id", id}}), callId);
    } else {
        FacebookError::handle(FacebookError::FEED_WITHOUT_ID,
                              rt::Value::object({{"function", from}, {"data", answer}}));
        onFeedFail(nullptr, callId);
    }
    page("enableAll");
}

void SNProcessorFB::publishStory(const rt::Value& action, const rt::Value& type, const rt::Value& subtype,
                                 const rt::Value& explicitShare, unsigned callId) {
    if (!hasPermission(SocialNetworkBase::PERMISSION_PUBLISH_ACTIONS)) return onPublishStoryFail(nullptr, callId);
    std::string typeText = ObjectUtils::textOf(type);
    bool withSubtype = !subtype.isNil();
    std::string ref =
        ObjectUtils::textOf(action) + "|" + typeText + (withSubtype ? "|" + ObjectUtils::textOf(subtype) : "");
    std::string address = Urls::HTTP_SERVER + "fb_stories.php?story_type=" + typeText;
    if (withSubtype) address += "&story_subtype=" + ObjectUtils::textOf(subtype);
    bool proxy = USE_GRAPH_PROXY();
    rt::Value params = rt::Value::object({{"method", "POST"}, {"ref", ref}});
    params.set(typeText, proxy ? address : escapeText(address));
    if (explicitShare.toBool()) params.set("fb:explicitly_shared", true);
    graph("/me/" + setting("APP_CODE") + ":" + ObjectUtils::textOf(action), params, "publishStory",
          [callId](SNProcessorFB& self, const rt::Value& reply) {
              rt::Value answer = decoded(reply);
              if (answer.has("id"))
                  self.onPublishStorySuccess(rt::Value::object({{"id", answer.get("id")}}), callId);
              else
                  self.onPublishStoryFail(nullptr, callId);
          })
        ->setEventIfError(std::string(SocialNetworkEvents::PUBLISH_STORY_FAIL), answerOf(nullptr, callId))
        .execute();
}

void SNProcessorFB::share(const rt::Value& link) {
    SNProcessor::share(link);  // leaves full screen
    FacebookJS::getInstance().request("ui", rt::Value::object({{"method", "share"}, {"href", link}}),
                                      [](const rt::Value&, const rt::Value&) { send(SocialNetworkEvents::SHARED); });
}

void SNProcessorFB::sendAppEvent(const rt::Value& eventName, const rt::Value& valueToSum, const rt::Value& parameters) {
    sendAppEvent(eventName, valueToSum, parameters, nullptr);
}

void SNProcessorFB::sendAppEvent(const rt::Value& eventName, const rt::Value& valueToSum, const rt::Value& parameters,
                                 std::function<void(const rt::Value&, const rt::Value&)> callback) {
    rt::Value value =
        valueToSum.isNumber() && valueToSum.toNumber() == valueToSum.toNumber() ? valueToSum : rt::Value::null();
    FacebookJS::getInstance().request(
        "sendAppEvent",
        rt::Value::object({{"eventName", eventName}, {"valueToSum", value}, {"parameters", parameters}}),
        std::move(callback));
}

void SNProcessorFB::submitScore(const rt::Value& value) {
    if (!hasPermission(SocialNetworkBase::PERMISSION_PUBLISH_ACTIONS)) return;
    graph("/me/scores", rt::Value::object({{"score", value}}), "submitScore",
          [](SNProcessorFB&, const rt::Value&) { Debug::log("SNProcessorFB::onScoreSubmitted"); })
        ->setMethod("POST")
        .execute();
}

void SNProcessorFB::getAlbumsList() {
    if (!hasPermission(SocialNetworkBase::PERMISSION_USER_PHOTOS))
        return send(SocialNetworkEvents::GET_ALBUMS_LIST_FAIL);
    graph("/me/albums", nullptr, "getAlbumsList",
          [](SNProcessorFB&, const rt::Value& reply) {
              send(SocialNetworkEvents::GET_ALBUMS_LIST_SUCCESS, decoded(reply));
          })
        ->setEventIfError(std::string(SocialNetworkEvents::GET_ALBUMS_LIST_FAIL))
        .execute();
}

void SNProcessorFB::createAlbum(const rt::Value& albumName) {
    if (!hasPermission(SocialNetworkBase::PERMISSION_USER_PHOTOS) ||
        !hasPermission(SocialNetworkBase::PERMISSION_PUBLISH_ACTIONS))
        return send(SocialNetworkEvents::ALBUM_CREATE_FAIL);
    graph(
        "/me/albums", rt::Value::object({{"name", albumName}}), "createAlbum",
        [](SNProcessorFB&, const rt::Value& reply) { send(SocialNetworkEvents::ALBUM_CREATE_SUCCESS, decoded(reply)); })
        ->setMethod("POST")
        .setEventIfError(std::string(SocialNetworkEvents::ALBUM_CREATE_FAIL))
        .execute();
}

void SNProcessorFB::uploadPhotoToAlbum(const rt::Value& albumID, const rt::Value& data) {
    if (!hasPermission(SocialNetworkBase::PERMISSION_USER_PHOTOS) ||
        !hasPermission(SocialNetworkBase::PERMISSION_PUBLISH_ACTIONS))
        return send(SocialNetworkEvents::UPLOAD_PHOTO_TO_ALBUM_FAIL, data);
    rt::Value bitmap = data.get("bitmap");
    int width = rt::integerOf<int>(bitmap.get("width").toNumber()).value_or(0);
    int height = rt::integerOf<int>(bitmap.get("height").toNumber()).value_or(0);
    rt::Value pixels = bitmap.get("pixels");
    const rt::Bytes* bytes = pixels.isBytes() ? pixels.bytesData() : nullptr;
    if (width <= 0 || height <= 0 || width > rt::PixelBuffer::kMaxSide || height > rt::PixelBuffer::kMaxSide ||
        !bytes || bytes->size() != static_cast<size_t>(width) * height * 4) {
        Debug::error("SNProcessorFB::uploadPhotoToAlbum - the picture is not a bitmap");
        return send(SocialNetworkEvents::UPLOAD_PHOTO_TO_ALBUM_FAIL, data);
    }
    rt::PixelBuffer picture(width, height);
    std::copy(bytes->begin(), bytes->end(), picture.data());
    rt::Value variables = rt::Value::object({{"access_token", ACCESS_TOKEN()}, {"message", data.get("message")}});
    if (GraphApiCall::settingOn("GRAPH_API_DEBUG_MODE")) variables.set("debug", "all");
    HttpFileData file("source", picture.encodeJpeg(kJpegQuality), "image/jpeg", "screenshot.jpg");
    std::weak_ptr<SNProcessorFB> weak = weak_from_this();
    auto failure = [weak](const rt::Value& e) {
        if (auto self = weak.lock()) self->uploadErrorHandler(e);
    };
    Http::RequestMultipart(GRAPH_API_URL() + "/" + ObjectUtils::textOf(albumID) + "/photos", variables,
                           {std::move(file)}, HttpCallback([](const rt::Value& reply) {
                               send(SocialNetworkEvents::UPLOAD_PHOTO_TO_ALBUM_SUCCESS, decoded(reply));
                           }),
                           {}, HttpCallback(failure), HttpCallback(failure));
}

void SNProcessorFB::uploadErrorHandler(const rt::Value& failure) {
    send(SocialNetworkEvents::UPLOAD_PHOTO_TO_ALBUM_FAIL, failure);
}

std::string SNProcessorFB::exportScreenshot() {
    auto shot = Scene::makeScreenShot();
    if (!shot || !shot->bitmapData()) return "";
    rt::PixelBuffer blurred = rt::vector::BlurFilter(4, 4, 3).apply(shot->bitmapData()->toPixels());
    auto jpeg = blurred.encodeJpeg(kJpegQuality);
    return rt::base64::encode(std::span<const uint8_t>(jpeg.data(), jpeg.size()));
}
