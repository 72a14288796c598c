#include "model/common/ConfigKeys.h"

namespace {
using K = ConfigKeys::Kind;
const rt::Value U;  // not in the embedded configuration

std::vector<ConfigKeys::Key> build() {
    // Hosts of the embedded configuration point at a server on this machine;
    // deployments replace them through the setup server's configuration.
    return {
        // identity and session
        {"UDID", K::Text, U},
        {"GID", K::Text, U},
        {"EXTERNAL_ID", K::Text, U},
        {"AUTH_KEY", K::Text, U},
        {"NETWORK", K::Text, "gst"},
        {"LANGUAGE", K::Text, U},
        {"ALLOWED_LANGUAGES", K::Text, "en"},
        {"ADDITIONAL_DATA", K::Object, U},
        {"ADS", K::Text, U},
        {"RUN_LEVEL", K::NoGetter, U},
        {"EXTERNAL_DATA", K::Text, U},
        {"USER_AB_TESTS", K::Object, rt::Value::array()},
        {"ADMIN", K::Number, 0},
        {"IL", K::Text, U},
        {"LSIG", K::Text, U},
        {"ILL", K::Text, U},
        {"GLL", K::Text, U},
        {"FB_SOURCE", K::Text, U},
        {"APP_ID_MOBILE", K::NoGetter, U},
        // servers and addresses
        {"PROTO", K::Text, "http://"},
        {"SERVER_FOR_INITIAL_DATA", K::Text, U},
        {"HTTP_SERVER", K::Text, "127.0.0.1:8080"},
        {"HTTP_SERVER_PATH", K::Text, "/"},
        {"STATIC_SERVER_APP", K::Text, "127.0.0.1:8080"},
        {"STATIC_SERVER_APP_PATH", K::Text, "/app/"},
        {"STATIC_SERVER_ETC", K::Text, "127.0.0.1:8080"},
        {"STATIC_SERVER_ETC_PATH", K::Text, "/etc/"},
        {"STATIC_SERVER_SRC", K::Text, "127.0.0.1:8080"},
        {"STATIC_SERVER_SRC_PATH", K::Text, "/src/"},
        {"STATIC_SERVER_SRC_ALT", K::Text, "127.0.0.1:8080"},
        {"STATIC_SERVER_SRC_PATH_ALT", K::Text, "/src/"},
        {"CHAT_URL", K::Text, "http://127.0.0.1:8080/chat/"},
        {"BROKER_ID", K::Number, 1},
        {"SUPPRESS_CACHE", K::Boolean, U},
        {"CHECK_SOURCES_LENGTH", K::Boolean, U},
        {"COMMUNITY", K::Text, ""},
        {"APPLICATION_WEB", K::Text, ""},
        {"LANDING_PAGE", K::Text, ""},
        {"DO_NOT_PING", K::Boolean, U},
        // product, display and versions
        {"PNAME", K::Text, "tandrimo"},
        {"MODE", K::Text, "LOCAL"},
        {"APP_WIDTH", K::Number, "854"},
        {"APP_HEIGHT", K::Number, "640"},
        {"APP_ID", K::Text, U},
        {"APP_CODE", K::Text, "orlimeth_slots"},
        {"APP_OWNER_ID", K::Text, U},
        {"VERSIONS_INFO", K::Object,
         rt::Value::object(
             {{"released", "1.000.000"}, {"minimum", "1.000.000"}, {"allowed", "999.999.999"}, {"vendor", "windows"}})},
        {"VERSION_SRC", K::Text, "s001"},
        {"VERSION_ETC", K::Text, "e001"},
        {"VERSION_GAME_DATA_CLIENT", K::Text, U},
        {"VERSION_TOKENS_CLIENT", K::Text, U},
        {"DEPOSITS_PREFIX", K::Text, ""},
        {"TOKENS", K::NoGetter, U},
        {"FORCE_RESIZE_LISTENING", K::Boolean, U},
        {"USE_PROXY_CALL_MOVIE", K::Boolean, U},
        {"RUNNING_RUNTIME_VERSION", K::Array, U},
        {"RUNTIME_PLAYER_VERSION", K::Text, U},
        // social network
        {"FB_LONG_ACCESS_TOKEN", K::Text, U},
        {"FB_SHORT_ACCESS_TOKEN", K::Text, U},
        {"FB_REQUEST_IDS", K::Text, U},
        {"GRAPH_API_URL", K::Text, U},
        {"GRAPH_API_DEBUG_MODE", K::Text, U},
        {"USE_GRAPH_PROXY", K::Boolean, true},
        {"SUPPRESS_GRAPH_ERROR_LOGS", K::Boolean, U},
        {"FEED_WITH_IMAGE", K::Boolean, true},
        {"USE_STORIES_FOR_FEED", K::Boolean, U},
        {"MAX_FEEDS_COUNT_PER_DAY", K::Number, "3"},
        // statistics and analytics: the secrets are deployment settings
        {"STATISTIC_SERVER_API", K::Text, U},
        {"STATISTIC_CID", K::Text, rt::Value::null()},
        {"STATISTIC_SALT", K::Text, rt::Value::null()},
        {"USE_GAME_ANALITICS", K::Boolean, false},
        {"STATISTIC_GA_GAME_ID", K::Text, rt::Value::null()},
        {"STATISTIC_GA_SECRET_KEY", K::Text, rt::Value::null()},
        {"STATISTIC_GA_SERVER_API", K::Text, U},
        {"GA_SETTINGS", K::Text, U},
        {"SAVE_LOADING_LOGS", K::Boolean, false},
        // feature switches and limits
        {"TUTORIAL_ENABLED", K::Boolean, false},
        {"USE_COUNTRIES", K::Boolean, true},
        {"BUY_GIFTS_ENABLED", K::Boolean, true},
        {"SERVER_TIME_OFFSET", K::Number, "0"},
        {"EVENT_CENTER_UPDATE_INTERVAL", K::Number, "10000"},
        {"CHAT_ALLOWED_FROM_LEVEL", K::Number, U},
        {"UNLOCK_LEVEL_SPOTTERS", K::Number, U},
        {"NEW_ACHIEVEMENS_ENABLED", K::Boolean, U},
        // a getter and no reader
        {"FACEBOOK_API_VERSION", K::Stored, U},
        {"APP_NAME", K::Stored, U},
        {"FAQ_URL", K::Stored, U},
        {"TOURNAMENT_ENABLED", K::Stored, U},
        {"TOURNAMENT_MIN_LEVEL", K::Stored, U},
        {"SPOTTERS_ENABLED", K::Stored, U},
        {"PRIVATE_KEY", K::Stored, U},
        {"PUBLISH_SCORES", K::Stored, U},
        {"SHOW_NEW_ROOM_DIALOG_FOR_SPECIAL_ROOMS", K::Stored, U},
        {"INVITE_FRIEND_BONUS", K::Stored, U},
        {"MIN_LEVEL_FOR_CHECK_INVITES", K::Stored, U},
        {"OK_APPLICATION_KEY", K::Stored, U},
        {"OK_AUTH_SIG", K::Stored, U},
        {"OK_API_SERVER", K::Stored, U},
        {"OK_APICONNECTION", K::Stored, U},
        {"OK_SESSION_KEY", K::Stored, U},
        {"OK_SESSION_SECRET_KEY", K::Stored, U},
        // write-only
        {"soundLevel", K::NoGetter, U},
    };
}
}  // namespace

const std::vector<ConfigKeys::Key>& ConfigKeys::all() {
    static const std::vector<Key> keys = build();
    return keys;
}

const ConfigKeys::Key* ConfigKeys::find(const std::string& name) {
    for (const auto& k : all())
        if (name == k.name) return &k;
    return nullptr;
}

rt::Value ConfigKeys::embeddedConfig() {
    rt::Value config = rt::Value::object();
    for (const auto& k : all())
        if (!k.embedded.isUndefined()) config.set(k.name, k.embedded.deepCopy());
    return config;
}
