#pragma once
// The process-wide configuration store: one map of upper-case keys to values,
// read with getSetting or a typed getter named like the key, written with
// setSetting and replaced whole by init. Beside it: the build and product
// flags and the server's data objects. Nothing here is saved.
//
// Getter conversions: text getters give the text, "" for a missing key or null
// (use getSetting to tell null apart); number getters give 0 for a missing key
// and convert digit texts (a non-number text gives NaN); boolean getters give
// false for a missing key, null, 0 or "" and true otherwise.

#include <optional>
#include <string>

#include "rt/core/Value.h"

class Settings {
public:
    static constexpr const char* MODE_PRODUCTION = "PRODUCTION";
    static constexpr const char* MODE_DEVELOP = "DEVELOP";
    static constexpr const char* MODE_LOCAL = "LOCAL";

    // Flags and values of the build (not keys of the map).
    static inline bool MOBILE = true;
    static inline bool OFFLINE_BEHAVIOR = false;
    static inline bool INITIAL_DATA_CREATION_MODE = false;
    static inline bool GPU = true;
    static inline bool STANDALONE = false;
    static inline double FRAMERATE = 60;
    static inline bool DISABLE_ANIMATION = false;
    static inline double LOBBY_WIDTH = 800;
    static inline double LOBBY_WIDTH_FACTOR = 1;
    static inline std::string SCREEN_TYPE;
    static inline bool VIP_ALLOWED = false;
    static inline bool APPLY_MARKET_PRICE = false;
    static inline bool LEADERBOARD_ENABLED = false;
    static inline double LEADERBOARD_LENGTH = 1;
    // The server's data objects; null until set.
    static inline rt::Value USER_DATA = rt::Value::null();
    static inline rt::Value USER_AUTH_DATA = rt::Value::null();
    static inline rt::Value GAME_DATA = rt::Value::null();
    static inline rt::Value GAME_TOKENS = rt::Value::null();
    static inline rt::Value COMMON_TOKENS = rt::Value::null();
    static inline rt::Value COUNTRIES_TOKENS = rt::Value::null();
    static inline rt::Value GAME_DESCRIBES_FOR_LOCALIZATION = rt::Value::null();

    // The stored value when the key is present (null included), otherwise null.
    static rt::Value getSetting(const std::string& name, bool withDebug = false);
    static bool hasSetting(const std::string& name);
    static void setSetting(const std::string& name, const rt::Value& value);
    // The identity object becomes the store itself (no copy); see Settings.cpp.
    static void init(const rt::Value& identity);
    // The first step of init: the setup-server client chooses its online or
    // offline behaviour. The client, a higher layer, puts itself here when it
    // is part of the program (a plain pointer, so it is set before any
    // dynamic initialisation and no reset clears it).
    static inline void (*initSetupClient)() = nullptr;
    static void initUserAuthData();
    // The whole map (tests, the setup client's merges).
    static rt::Value map();
    // Back to the start of a run: empty map, initial flags (tests).
    static void reset();

    // Identity and session.
    static std::string UDID();
    static std::string GID();
    static std::string EXTERNAL_ID();
    static std::string AUTH_KEY();
    static std::string NETWORK();
    static std::string LANGUAGE();
    static std::string LANGUAGE_SUFFIX();
    static std::string ALLOWED_LANGUAGES();
    static rt::Value ADDITIONAL_DATA();
    static std::string ADS();
    static std::string EXTERNAL_DATA();
    static rt::Value USER_AB_TESTS();
    static double ADMIN();
    static std::string IL();
    static std::string LSIG();
    static std::string ILL();
    static std::string GLL();
    static std::string FB_SOURCE();

    // Servers and addresses.
    static std::string PROTO();
    static std::string SERVER_FOR_INITIAL_DATA();
    static std::string HTTP_SERVER();
    static std::string HTTP_SERVER_PATH();
    static std::string STATIC_SERVER_APP();
    static std::string STATIC_SERVER_APP_PATH();
    static std::string STATIC_SERVER_ETC();
    static std::string STATIC_SERVER_ETC_PATH();
    static std::string STATIC_SERVER_SRC();
    static std::string STATIC_SERVER_SRC_PATH();
    static std::string STATIC_SERVER_SRC_ALT();
    static std::string STATIC_SERVER_SRC_PATH_ALT();
    static std::string CHAT_URL();
    static double BROKER_ID();
    static bool SUPPRESS_CACHE();
    static bool CHECK_SOURCES_LENGTH();
    static std::string COMMUNITY();
    static std::string APPLICATION_WEB();
    static std::string LANDING_PAGE();
    static bool DO_NOT_PING();

    // Product, display and versions.
    static std::string PNAME();
    static std::string PNAME_UCFIRST();
    static std::string MODE();
    static double APP_WIDTH();
    static double APP_HEIGHT();
    static std::string APP_ID();
    static std::string APP_CODE();
    static std::string APP_OWNER_ID();
    static rt::Value VERSIONS_INFO();
    static std::string VERSION_SRC();
    static std::string VERSION_ETC();
    static std::string VERSION_GAME_DATA_CLIENT();
    static std::string VERSION_TOKENS_CLIENT();
    static std::string DEPOSITS_PREFIX();
    static bool FORCE_RESIZE_LISTENING();
    static bool USE_PROXY_CALL_MOVIE();
    static rt::Value RUNNING_RUNTIME_VERSION();
    static std::string RUNTIME_PLAYER_VERSION();
    static std::string VENDOR();

    // Social network.
    static std::string FB_LONG_ACCESS_TOKEN();
    static std::string FB_SHORT_ACCESS_TOKEN();
    static std::string FB_REQUEST_IDS();
    static std::string GRAPH_API_URL();
    static std::string GRAPH_API_DEBUG_MODE();
    static bool USE_GRAPH_PROXY();
    static bool SUPPRESS_GRAPH_ERROR_LOGS();
    static bool FEED_WITH_IMAGE();
    static bool USE_STORIES_FOR_FEED();
    static double MAX_FEEDS_COUNT_PER_DAY();

    // Statistics and analytics.
    static std::string STATISTIC_SERVER_API();
    static std::string STATISTIC_CID();
    static std::string STATISTIC_SALT();
    static bool USE_GAME_ANALITICS();
    static std::string STATISTIC_GA_GAME_ID();
    static std::string STATISTIC_GA_SECRET_KEY();
    static std::string STATISTIC_GA_SERVER_API();
    static std::string GA_SETTINGS();
    static bool SAVE_LOADING_LOGS();

    // Feature switches and limits.
    static bool TUTORIAL_ENABLED();
    static bool USE_COUNTRIES();
    static bool BUY_GIFTS_ENABLED();
    static double SERVER_TIME_OFFSET();
    static double EVENT_CENTER_UPDATE_INTERVAL();
    static double CHAT_ALLOWED_FROM_LEVEL();
    static double UNLOCK_LEVEL_SPOTTERS();
    static bool NEW_ACHIEVEMENS_ENABLED();

    // Keys with a getter and no reader: the stored value as it is.
    static rt::Value FACEBOOK_API_VERSION();
    static rt::Value APP_NAME();
    static rt::Value FAQ_URL();
    static rt::Value TOURNAMENT_ENABLED();
    static rt::Value TOURNAMENT_MIN_LEVEL();
    static rt::Value SPOTTERS_ENABLED();
    static rt::Value PRIVATE_KEY();
    static rt::Value PUBLISH_SCORES();
    static rt::Value SHOW_NEW_ROOM_DIALOG_FOR_SPECIAL_ROOMS();
    static rt::Value INVITE_FRIEND_BONUS();
    static rt::Value MIN_LEVEL_FOR_CHECK_INVITES();
    static rt::Value OK_APPLICATION_KEY();
    static rt::Value OK_AUTH_SIG();
    static rt::Value OK_API_SERVER();
    static rt::Value OK_APICONNECTION();
    static rt::Value OK_SESSION_KEY();
    static rt::Value OK_SESSION_SECRET_KEY();

    // The conversions of the typed getters, for any key.
    static std::string text(const std::string& key);
    static double number(const std::string& key);
    static bool flag(const std::string& key);

private:
    static void initDeviceId();
    static void initAdditionalData();
};
