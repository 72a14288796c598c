#include "model/common/Settings.h"

#include <cmath>

#include "engine/data/SharedObjectManager.h"
#include "engine/debug/Debug.h"
#include "engine/utils/CapabilitiesFW.h"
#include "engine/utils/JsonUtil.h"
#include "engine/utils/ObjectUtils.h"
#include "engine/utils/StringUtils.h"
#include "framework/SeamList.h"
#include "model/common/SettingsMobile.h"
#include "rt/core/Json.h"
#include "rt/core/Random.h"
#include "rt/core/Runtime.h"
#include "rt/core/StaticState.h"
#include "rt/platform/Capabilities.h"

namespace {
rt::Value gMap = rt::Value::object();
std::optional<std::string> gPnameUcfirst;

double nowMs() { return rt::Runtime::wallClockMs(); }

}  // namespace

rt::Value Settings::getSetting(const std::string& name, bool withDebug) {
    if (gMap.has(name)) return gMap.get(name);
    if (withDebug) Debug::warn("Settings::getSetting - Requsted setting '" + name + "' not found in config!");
    return rt::Value::null();
}

bool Settings::hasSetting(const std::string& name) { return gMap.has(name); }
void Settings::setSetting(const std::string& name, const rt::Value& value) { gMap.set(name, value); }
rt::Value Settings::map() { return gMap; }

std::string Settings::text(const std::string& key) { return ObjectUtils::textOf(getSetting(key)); }

double Settings::number(const std::string& key) {
    if (!gMap.has(key)) return 0;
    return gMap.get(key).toNumber();
}

bool Settings::flag(const std::string& key) { return getSetting(key).toBool(); }

// In this order: the identity object becomes the store, the runtime version is
// recorded, the device id is settled, the auth record is made when missing and
// the start's additional data are decoded.
void Settings::init(const rt::Value& identity) {
    if (initSetupClient) initSetupClient();  // it chooses its behaviour once, before the store is replaced
    gMap = identity.isObject() ? identity : rt::Value::object();
    rt::Value version = rt::Value::array();
    for (int part : rt::Capabilities::versionParts()) version.push(part);
    gMap.set("RUNNING_RUNTIME_VERSION", version);
    initDeviceId();
    initUserAuthData();
    initAdditionalData();
}

void Settings::initDeviceId() {
    if (MOBILE) {
        SharedObjectManager::init(SettingsMobile::APP_ID_MOBILE());
    } else if (rt::Value appId = getSetting("APP_ID"); !appId.isNil()) {
        SharedObjectManager::init(appId.toString());
    }
    rt::Value udid = getSetting("UDID");
    if (udid.isString() && udid.asString() == "use_shared_object") {
        if (!SharedObjectManager::hasData("UDID")) {
            std::string fraction = rt::numberToString(rt::Random::named("Settings::UDID").uniform());
            if (auto dot = fraction.find('.'); dot != std::string::npos) fraction.erase(dot, 1);
            SharedObjectManager::setData(
                "UDID", text("EXTERNAL_ID") + "_" + rt::numberToString(std::floor(nowMs())) + fraction);
        }
        rt::Value stored = SharedObjectManager::getData("UDID");
        gMap.set("UDID", stored.isNil() ? rt::Value("") : stored);
    } else if (udid.isNil()) {
        gMap.set("UDID", "");
    }
}

void Settings::initUserAuthData() {
    if (!USER_AUTH_DATA.isNull() && !USER_AUTH_DATA.isUndefined()) return;
    USER_AUTH_DATA =
        rt::Value::object({{"idExternal", getSetting("EXTERNAL_ID")}, {"authKey", getSetting("AUTH_KEY")}});
}

void Settings::initAdditionalData() {
    rt::Value raw = getSetting("ADDITIONAL_DATA");
    if (raw.isNil() || !raw.isString()) return;
    rt::Value parsed;
    try {
        parsed = JsonUtil::decode(StringUtils::B64Decode(raw.asString()));
    } catch (const JsonUtil::ParseError&) {
        return;  // a broken extra is ignored
    }
    if (!parsed.isObject()) return;
    gMap.set("ADDITIONAL_DATA", parsed);
    if (parsed.has("ads")) gMap.set("ADS", parsed.get("ads"));
    if (parsed.has("run_level")) gMap.set("RUN_LEVEL", parsed.get("run_level"));
}

void Settings::reset() {
    gMap = rt::Value::object();
    gPnameUcfirst.reset();
    MOBILE = true;
    OFFLINE_BEHAVIOR = false;
    INITIAL_DATA_CREATION_MODE = false;
    GPU = true;
    STANDALONE = false;
    FRAMERATE = 60;
    DISABLE_ANIMATION = false;
    LOBBY_WIDTH = 800;
    LOBBY_WIDTH_FACTOR = 1;
    SCREEN_TYPE.clear();
    VIP_ALLOWED = false;
    APPLY_MARKET_PRICE = false;
    LEADERBOARD_ENABLED = false;
    LEADERBOARD_LENGTH = 1;
    USER_DATA = USER_AUTH_DATA = GAME_DATA = GAME_TOKENS = COMMON_TOKENS = COUNTRIES_TOKENS =
        GAME_DESCRIBES_FOR_LOCALIZATION = rt::Value::null();
}

// Getters with a rule of their own.
std::string Settings::LANGUAGE() {
    std::string lang = text("LANGUAGE");
    return lang.empty() ? "en" : lang;
}
std::string Settings::LANGUAGE_SUFFIX() { return "_" + LANGUAGE(); }
double Settings::APP_WIDTH() { return getSetting("APP_WIDTH").toNumber() * 1; }
double Settings::APP_HEIGHT() { return getSetting("APP_HEIGHT").toNumber() * 1; }
std::string Settings::DEPOSITS_PREFIX() { return hasSetting("DEPOSITS_PREFIX") ? text("DEPOSITS_PREFIX") : ""; }
std::string Settings::PROTO() { return text("PROTO"); }
std::string Settings::PNAME_UCFIRST() {
    if (!gPnameUcfirst) {
        std::string p = PNAME();
        if (!p.empty()) p[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(p[0])));
        gPnameUcfirst = p;
    }
    return *gPnameUcfirst;
}
std::string Settings::VENDOR() { return CapabilitiesFW::getVendor(); }
rt::Value Settings::RUNNING_RUNTIME_VERSION() {
    rt::Value version = rt::Value::array();
    for (int part : rt::Capabilities::versionParts()) version.push(part);
    return version;
}

// Plain getters: the key's name and the conversion of its type.

std::string Settings::UDID() { return text("UDID"); }
std::string Settings::GID() { return text("GID"); }
std::string Settings::EXTERNAL_ID() { return text("EXTERNAL_ID"); }
std::string Settings::AUTH_KEY() { return text("AUTH_KEY"); }
std::string Settings::NETWORK() { return text("NETWORK"); }
std::string Settings::ALLOWED_LANGUAGES() { return text("ALLOWED_LANGUAGES"); }
rt::Value Settings::ADDITIONAL_DATA() { return getSetting("ADDITIONAL_DATA"); }
std::string Settings::ADS() { return text("ADS"); }
std::string Settings::EXTERNAL_DATA() { return text("EXTERNAL_DATA"); }
rt::Value Settings::USER_AB_TESTS() { return getSetting("USER_AB_TESTS"); }
double Settings::ADMIN() { return number("ADMIN"); }
std::string Settings::IL() { return text("IL"); }
std::string Settings::LSIG() { return text("LSIG"); }
std::string Settings::ILL() { return text("ILL"); }
std::string Settings::GLL() { return text("GLL"); }
std::string Settings::FB_SOURCE() { return text("FB_SOURCE"); }

std::string Settings::SERVER_FOR_INITIAL_DATA() { return text("SERVER_FOR_INITIAL_DATA"); }
std::string Settings::HTTP_SERVER() { return text("HTTP_SERVER"); }
std::string Settings::HTTP_SERVER_PATH() { return text("HTTP_SERVER_PATH"); }
std::string Settings::STATIC_SERVER_APP() { return text("STATIC_SERVER_APP"); }
std::string Settings::STATIC_SERVER_APP_PATH() { return text("STATIC_SERVER_APP_PATH"); }
std::string Settings::STATIC_SERVER_ETC() { return text("STATIC_SERVER_ETC"); }
std::string Settings::STATIC_SERVER_ETC_PATH() { return text("STATIC_SERVER_ETC_PATH"); }
std::string Settings::STATIC_SERVER_SRC() { return text("STATIC_SERVER_SRC"); }
std::string Settings::STATIC_SERVER_SRC_PATH() { return text("STATIC_SERVER_SRC_PATH"); }
std::string Settings::STATIC_SERVER_SRC_ALT() { return text("STATIC_SERVER_SRC_ALT"); }
std::string Settings::STATIC_SERVER_SRC_PATH_ALT() { return text("STATIC_SERVER_SRC_PATH_ALT"); }
std::string Settings::CHAT_URL() { return text("CHAT_URL"); }
double Settings::BROKER_ID() { return number("BROKER_ID"); }
bool Settings::SUPPRESS_CACHE() { return flag("SUPPRESS_CACHE"); }
bool Settings::CHECK_SOURCES_LENGTH() { return flag("CHECK_SOURCES_LENGTH"); }
std::string Settings::COMMUNITY() { return text("COMMUNITY"); }
std::string Settings::APPLICATION_WEB() { return text("APPLICATION_WEB"); }
std::string Settings::LANDING_PAGE() { return text("LANDING_PAGE"); }
bool Settings::DO_NOT_PING() { return flag("DO_NOT_PING"); }

std::string Settings::PNAME() { return text("PNAME"); }
std::string Settings::MODE() { return text("MODE"); }
std::string Settings::APP_ID() { return text("APP_ID"); }
std::string Settings::APP_CODE() { return text("APP_CODE"); }
std::string Settings::APP_OWNER_ID() { return text("APP_OWNER_ID"); }
rt::Value Settings::VERSIONS_INFO() { return getSetting("VERSIONS_INFO"); }
std::string Settings::VERSION_SRC() { return text("VERSION_SRC"); }
std::string Settings::VERSION_ETC() { return text("VERSION_ETC"); }
std::string Settings::VERSION_GAME_DATA_CLIENT() { return text("VERSION_GAME_DATA_CLIENT"); }
std::string Settings::VERSION_TOKENS_CLIENT() { return text("VERSION_TOKENS_CLIENT"); }
bool Settings::FORCE_RESIZE_LISTENING() { return flag("FORCE_RESIZE_LISTENING"); }
bool Settings::USE_PROXY_CALL_MOVIE() { return flag("USE_PROXY_CALL_MOVIE"); }
std::string Settings::RUNTIME_PLAYER_VERSION() { return text("RUNTIME_PLAYER_VERSION"); }

std::string Settings::FB_LONG_ACCESS_TOKEN() { return text("FB_LONG_ACCESS_TOKEN"); }
std::string Settings::FB_SHORT_ACCESS_TOKEN() { return text("FB_SHORT_ACCESS_TOKEN"); }
std::string Settings::FB_REQUEST_IDS() { return text("FB_REQUEST_IDS"); }
std::string Settings::GRAPH_API_URL() { return text("GRAPH_API_URL"); }
std::string Settings::GRAPH_API_DEBUG_MODE() { return text("GRAPH_API_DEBUG_MODE"); }
bool Settings::USE_GRAPH_PROXY() { return flag("USE_GRAPH_PROXY"); }
bool Settings::SUPPRESS_GRAPH_ERROR_LOGS() { return flag("SUPPRESS_GRAPH_ERROR_LOGS"); }
bool Settings::FEED_WITH_IMAGE() { return flag("FEED_WITH_IMAGE"); }
bool Settings::USE_STORIES_FOR_FEED() { return flag("USE_STORIES_FOR_FEED"); }
double Settings::MAX_FEEDS_COUNT_PER_DAY() { return number("MAX_FEEDS_COUNT_PER_DAY"); }

std::string Settings::STATISTIC_SERVER_API() { return text("STATISTIC_SERVER_API"); }
std::string Settings::STATISTIC_CID() { return text("STATISTIC_CID"); }
std::string Settings::STATISTIC_SALT() { return text("STATISTIC_SALT"); }
bool Settings::USE_GAME_ANALITICS() { return flag("USE_GAME_ANALITICS"); }
std::string Settings::STATISTIC_GA_GAME_ID() { return text("STATISTIC_GA_GAME_ID"); }
std::string Settings::STATISTIC_GA_SECRET_KEY() { return text("STATISTIC_GA_SECRET_KEY"); }
std::string Settings::STATISTIC_GA_SERVER_API() { return text("STATISTIC_GA_SERVER_API"); }
std::string Settings::GA_SETTINGS() { return text("GA_SETTINGS"); }
bool Settings::SAVE_LOADING_LOGS() { return flag("SAVE_LOADING_LOGS"); }

bool Settings::TUTORIAL_ENABLED() { return flag("TUTORIAL_ENABLED"); }
bool Settings::USE_COUNTRIES() { return flag("USE_COUNTRIES"); }
bool Settings::BUY_GIFTS_ENABLED() { return flag("BUY_GIFTS_ENABLED"); }
double Settings::SERVER_TIME_OFFSET() { return number("SERVER_TIME_OFFSET"); }
double Settings::EVENT_CENTER_UPDATE_INTERVAL() { return number("EVENT_CENTER_UPDATE_INTERVAL"); }
double Settings::CHAT_ALLOWED_FROM_LEVEL() { return number("CHAT_ALLOWED_FROM_LEVEL"); }
double Settings::UNLOCK_LEVEL_SPOTTERS() { return number("UNLOCK_LEVEL_SPOTTERS"); }
bool Settings::NEW_ACHIEVEMENS_ENABLED() { return flag("NEW_ACHIEVEMENS_ENABLED"); }

rt::Value Settings::FACEBOOK_API_VERSION() { return getSetting("FACEBOOK_API_VERSION"); }
rt::Value Settings::APP_NAME() { return getSetting("APP_NAME"); }
rt::Value Settings::FAQ_URL() { return getSetting("FAQ_URL"); }
rt::Value Settings::TOURNAMENT_ENABLED() { return getSetting("TOURNAMENT_ENABLED"); }
rt::Value Settings::TOURNAMENT_MIN_LEVEL() { return getSetting("TOURNAMENT_MIN_LEVEL"); }
rt::Value Settings::SPOTTERS_ENABLED() { return getSetting("SPOTTERS_ENABLED"); }
rt::Value Settings::PRIVATE_KEY() { return getSetting("PRIVATE_KEY"); }
rt::Value Settings::PUBLISH_SCORES() { return getSetting("PUBLISH_SCORES"); }
rt::Value Settings::SHOW_NEW_ROOM_DIALOG_FOR_SPECIAL_ROOMS() {
    return getSetting("SHOW_NEW_ROOM_DIALOG_FOR_SPECIAL_ROOMS");
}
rt::Value Settings::INVITE_FRIEND_BONUS() { return getSetting("INVITE_FRIEND_BONUS"); }
rt::Value Settings::MIN_LEVEL_FOR_CHECK_INVITES() { return getSetting("MIN_LEVEL_FOR_CHECK_INVITES"); }
rt::Value Settings::OK_APPLICATION_KEY() { return getSetting("OK_APPLICATION_KEY"); }
rt::Value Settings::OK_AUTH_SIG() { return getSetting("OK_AUTH_SIG"); }
rt::Value Settings::OK_API_SERVER() { return getSetting("OK_API_SERVER"); }
rt::Value Settings::OK_APICONNECTION() { return getSetting("OK_APICONNECTION"); }
rt::Value Settings::OK_SESSION_KEY() { return getSetting("OK_SESSION_KEY"); }
rt::Value Settings::OK_SESSION_SECRET_KEY() { return getSetting("OK_SESSION_SECRET_KEY"); }

static const rt::StaticState::Join joinReset{"Settings", &Settings::reset};
static const SeamList::Join joinSeam{"Settings", [] {
                                         return Settings::initSetupClient ? std::vector<std::string>{}
                                                                          : std::vector<std::string>{"initSetupClient"};
                                     }};
