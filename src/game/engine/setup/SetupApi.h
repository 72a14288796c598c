#pragma once
// The setup-server client of the start: the authorisation ("loadUserAuthData"),
// the settings ("getGameData") and the user record ("getUserData"). Answers are
// merged into Settings, handed to the build's behaviour (which keeps copies),
// and announced on the bus; offline the behaviour replays its copies through
// the same handlers. The three actions share one count of failures in a row:
// a failure is retried 1000 ms later with the same arguments while the count
// is below the limit; the failure that reaches it raises the action's fatal
// event. Any successful answer sets the count back to 0.

#include <functional>
#include <memory>

#include "engine/setup/ISetupApiBehavior.h"
#include "rt/core/Value.h"

class SetupApi {
public:
    static constexpr const char* KEY_GAME_CONFIG = "gameConfig";
    static constexpr const char* KEY_GAME_DATA = "gameData";
    static constexpr const char* KEY_GAME_TOKENS = "gameTokens";
    static constexpr const char* KEY_USER_DATA = "userData";
    static constexpr const char* KEY_USER_AUTH_DATA = "userAuthData";
    static constexpr const char* KEY_ASSETS_LIST = "assetsList";
    static constexpr const char* KEY_LOCAL_DATA = "localData";
    static constexpr const char* KEY_INITIAL_SETTINGS = "INITIAL_SETTINGS";

    static constexpr const char* EVENT_SETTINGS_LOADED = "SetupApi::EVENT_SETTINGS_LOADED";
    static constexpr const char* EVENT_SETTINGS_LOAD_ERROR = "SetupApi::EVENT_SETTINGS_LOAD_ERROR";
    static constexpr const char* EVENT_SETTINGS_DATA_LOAD_ERROR_FATAL =
        "SetupApi::EVENT_SETTINGS_DATA_LOAD_ERROR_FATAL";
    static constexpr const char* EVENT_USER_DATA_LOADED = "SetupApi::EVENT_USER_DATA_LOADED";
    static constexpr const char* EVENT_USER_DATA_LOAD_ERROR = "SetupApi::EVENT_USER_DATA_LOAD_ERROR";
    static constexpr const char* EVENT_USER_DATA_LOAD_ERROR_FATAL = "SetupApi::EVENT_USER_DATA_LOAD_ERROR_FATAL";
    static constexpr const char* EVENT_USER_AUTH_DATA_LOADED = "SetupApi::EVENT_USER_AUTH_DATA_LOADED";
    static constexpr const char* EVENT_USER_AUTH_DATA_LOAD_ERROR = "SetupApi::EVENT_USER_AUTH_DATA_LOAD_ERROR";
    static constexpr const char* EVENT_USER_AUTH_DATA_LOAD_ERROR_FATAL =
        "SetupApi::EVENT_USER_AUTH_DATA_LOAD_ERROR_FATAL";

    static constexpr int LOADING_ERRORS_LIMIT = 5;
    static constexpr double RETRY_MS = 1000;

    using UserDataCallback = std::function<void(const rt::Value&)>;

    // Chooses the behaviour once: offline with OFFLINE_BEHAVIOR or
    // INITIAL_DATA_CREATION_MODE, else online.
    static void init();
    static ISetupApiBehavior* behavior();

    static void loadSettings(bool loadUserData = false, bool loadUserAuthData = false);
    static void onSettingsLoaded(const rt::Value& answer);
    static void loadUserData(bool sendFullUserData = false, bool doNotDispatchUserUpdate = false,
                             UserDataCallback customCallback = nullptr);
    static void loadUserAuthData();
    static void onUserAuthDataLoaded(const rt::Value& answer);

    static int loadingErrorsCount();

    static void reset();

private:
    static void onUserDataLoaded(const rt::Value& record);
    static void failed(const char* action, const rt::Value& error, std::function<void()> retry);
    // One setup request: a readable answer goes to onAnswer, anything else to failed().
    static void call(const char* action, const rt::Value& params, std::function<void()> retry,
                     std::function<void(const rt::Value& answer)> onAnswer);
    static void commonFields(rt::Value& params, bool withExtras);
};
