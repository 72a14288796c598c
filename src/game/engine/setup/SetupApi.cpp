/*
 * Sends the three start requests and spreads their answers over the shared Settings. Each load
 * method builds its parameters and a retry closure and passes both to call, which leads to a
 * handler or to failed. A settings answer can also carry the user and authorisation records, so
 * onSettingsLoaded feeds those to the other two handlers. The chosen behaviour and the failure
 * count live in one state object, and a generation counter cuts off timers from before a reset.
 */
#include "engine/setup/SetupApi.h"

#include <cctype>
#include <optional>

#include "GameApi.h"
#include "engine/debug/Debug.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/managers/assetsloader/SourcesManager.h"
#include "engine/mobile/Statistic.h"
#include "engine/setup/SetupApiOfflineBehavior.h"
#include "engine/setup/SetupApiOnlineBehavior.h"
#include "engine/transport/HttpChecker.h"
#include "engine/user/FwUser.h"
#include "engine/utils/JsonUtil.h"
#include "engine/utils/StringUtils.h"
#include "model/common/GameData.h"
#include "model/common/Settings.h"
#include "rt/core/Json.h"
#include "rt/core/Runtime.h"
#include "rt/core/StaticState.h"

namespace {
struct State {
    std::unique_ptr<ISetupApiBehavior> behavior;
    int loadingErrorsCount = 0;
};
State& st() {
    static State s;
    return s;
}
uint64_t gGeneration = 0;  // a retry armed before a reset never runs
const rt::StaticState::Join joinReset{"SetupApi", &SetupApi::reset};

// The cast to unsigned char is needed because toupper is undefined for negative char values other
// than EOF.
std::string upper(std::string key) {
    for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return key;
}

bool present(const rt::Value& v) { return !v.isNil(); }

// Until an authorisation record has been stored this gives nil, so a request can be built before
// the first authorisation.
rt::Value authField(const char* name) {
    const rt::Value& auth = Settings::USER_AUTH_DATA;
    return auth.isObject() ? auth.get(name) : rt::Value();
}

// The transport hands JSON answers over as text; a text that is no JSON is
// no answer.
std::optional<rt::Value> answerOf(const rt::Value& received, std::string& error) {
    // A value that is already structured passes through as it came; only text is parsed, and
    // `error` is filled only when that fails.
    if (!received.isString()) return received;
    try {
        return JsonUtil::parse(received.asString());
    } catch (const JsonUtil::ParseError& e) {
        error = std::string("the answer is not JSON: ") + e.what();
        return std::nullopt;
    }
}

void dispatch(const char* event, const rt::Value& data = nullptr) { EventDispatcherFW::dispatchEventWith(event, data); }
}  // namespace

void SetupApi::init() {
    State& s = st();
    // The first choice holds until reset, even if the two settings change in between.
    if (s.behavior) return;
    if (Settings::OFFLINE_BEHAVIOR || Settings::INITIAL_DATA_CREATION_MODE)
        s.behavior = std::make_unique<SetupApiOfflineBehavior>();
    else
        s.behavior = std::make_unique<SetupApiOnlineBehavior>();
}

ISetupApiBehavior* SetupApi::behavior() {
    init();  // a client used before the configuration store: the build's choice now
    return st().behavior.get();
}

int SetupApi::loadingErrorsCount() { return st().loadingErrorsCount; }

void SetupApi::reset() {
    ++gGeneration;
    // Drops the behaviour along with the count, so the next use chooses again from the current
    // settings.
    st() = State{};
}

// Adds the two signature fields to a request; the extras go in only when Settings holds them, so
// an absent one sends no key at all.
void SetupApi::commonFields(rt::Value& params, bool withExtras) {
    params.set("il", Settings::IL());
    params.set("lsig", Settings::LSIG());
    if (!withExtras) return;
    rt::Value extra = Settings::getSetting("ADDITIONAL_DATA");
    if (present(extra)) params.set("additional_data", StringUtils::B64Encode(rt::json::stringify(extra)));
    rt::Value external = Settings::getSetting("EXTERNAL_DATA");
    if (present(external)) params.set("external_data", external);
}

void SetupApi::loadSettings(bool loadUserData, bool loadUserAuthData) {
    if (!HttpChecker::connectionAvailable()) {
        behavior()->loadOfflineSettings(loadUserAuthData);
        return;
    }
    rt::Value params = rt::Value::object({
        {"gdv", Settings::getSetting("VERSION_GAME_DATA_CLIENT")},
        {"tv", Settings::getSetting("VERSION_TOKENS_CLIENT")},
        {"timezone", Statistic::userTimeZone()},
    });
    commonFields(params, loadUserData);
    // With both flags off the request has only versions, time zone and signature fields. The user
    // flag adds the key, the id and the extras; the authorisation flag adds the id and its own
    // marker.
    if (loadUserData) params.set("ak", authField("authKey"));
    if (loadUserData || loadUserAuthData) params.set("eid", authField("idExternal"));
    if (loadUserAuthData) params.set("loadUserAuthData", true);
    // The retry runs the whole method again, so the connection is checked anew and the parameters
    // are read afresh; a device that has gone offline meanwhile gets the stored copies.
    auto retry = [loadUserData, loadUserAuthData] { loadSettings(loadUserData, loadUserAuthData); };
    call("getGameData", params, retry, [](const rt::Value& answer) { onSettingsLoaded(answer); });
}

void SetupApi::onSettingsLoaded(const rt::Value& given) {
    Debug::log("SetupApi::onSettingsLoaded - onSettingsLoaded");
    // An answer that is no object counts as an empty one: nothing is merged, yet the loaded event
    // still goes out.
    rt::Value answer = given.isObject() ? given : rt::Value::object();
    behavior()->saveDataOnDevice(answer);

    rt::Value data = answer;
    rt::Value userData, authData;
    if (answer.has(KEY_LOCAL_DATA)) {
        data = answer.get(KEY_LOCAL_DATA);
        if (!data.isObject()) data = rt::Value::object();
        if (present(data.get(KEY_USER_DATA))) userData = rt::Value::object({{KEY_LOCAL_DATA, data.get(KEY_USER_DATA)}});
        // The wrapper marks the record as a replay. Without it the behaviour's saveDataOnDevice
        // would take the stored copy for a live answer and save it again.
        if (present(data.get(KEY_USER_AUTH_DATA)))
            authData = rt::Value::object({{KEY_LOCAL_DATA, data.get(KEY_USER_AUTH_DATA)}});
    } else {
        userData = answer.get(KEY_USER_DATA);
        authData = answer.get(KEY_USER_AUTH_DATA);
    }
    st().loadingErrorsCount = 0;

    rt::Value config = data.get(KEY_GAME_CONFIG);
    if (config.isObject()) {
        for (const auto& key : config.keys()) {
            Settings::setSetting(upper(key), config.get(key));  // a null replaces too
            if (!Settings::MOBILE && key == "APP_WIDTH") Settings::LOBBY_WIDTH = config.get(key).toNumber();
        }
        if (Settings::MOBILE && config.has("ADMIN") && !Statistic::isSendGAStatistic()) Statistic::checkGASettings();
    }
    rt::Value gameData = data.get(KEY_GAME_DATA);
    if (gameData.isObject()) GameData::mergeGameData(gameData, false);
    if (data.has(KEY_GAME_TOKENS)) Settings::GAME_TOKENS = data.get(KEY_GAME_TOKENS);

    // Listeners run after configuration, game data and tokens are in place, but before this
    // answer's user and authorisation records and its assets list are taken over. Each of those
    // two records raises its own event.
    dispatch(EVENT_SETTINGS_LOADED);
    if (present(userData)) onUserDataLoaded(userData);
    if (present(authData)) onUserAuthDataLoaded(authData);
    if (Settings::CHECK_SOURCES_LENGTH() && present(data.get(KEY_ASSETS_LIST)))
        SourcesManager::assetsList = data.get(KEY_ASSETS_LIST);
}

// The answer takes one of three ways. A custom callback gets it raw and wins over the flag; the
// flag alone hands it to the behaviour without an event; otherwise the normal handler stores and
// announces it.
void SetupApi::loadUserData(bool sendFullUserData, bool doNotDispatchUserUpdate, UserDataCallback customCallback) {
    rt::Value params = rt::Value::object({{"ak", authField("authKey")}, {"eid", authField("idExternal")}});
    commonFields(params, true);
    if (sendFullUserData)
        params.set("full_user_data", StringUtils::B64Encode(rt::json::stringify(FwUser::own().getUserState()), true));
    // The user state is not captured, so a retry encodes the state of that later moment. The
    // callback is copied, since both the retry and the answer handler need it.
    auto retry = [sendFullUserData, doNotDispatchUserUpdate, customCallback] {
        loadUserData(sendFullUserData, doNotDispatchUserUpdate, customCallback);
    };
    call("getUserData", params, retry, [customCallback, doNotDispatchUserUpdate](const rt::Value& answer) {
        if (customCallback)
            customCallback(answer);
        else if (doNotDispatchUserUpdate)
            behavior()->saveOfflineData(answer);
        else
            onUserDataLoaded(answer);
    });
}

void SetupApi::onUserDataLoaded(const rt::Value& record) {
    Debug::log("SetupApi::onUserDataLoaded - onUserDataLoaded");
    st().loadingErrorsCount = 0;
    // Set before the behaviour is called, because the offline one reads the account out of
    // Settings::USER_DATA and not out of its argument.
    Settings::USER_DATA = record;
    behavior()->saveOfflineData(record);
    dispatch(EVENT_USER_DATA_LOADED);
}

void SetupApi::loadUserAuthData() {
    if (!HttpChecker::connectionAvailable()) {
        behavior()->loadUserAuthData();
        return;
    }
    rt::Value params = rt::Value::object({{"eid", authField("idExternal")}});
    commonFields(params, false);
    auto retry = [] { loadUserAuthData(); };
    call("loadUserAuthData", params, retry, [](const rt::Value& answer) { onUserAuthDataLoaded(answer); });
}

void SetupApi::onUserAuthDataLoaded(const rt::Value& answer) {
    // A nil answer saves and changes nothing, but the loaded event is still raised with nil as its
    // data.
    rt::Value data = answer;
    if (present(answer)) {
        behavior()->saveDataOnDevice(answer);
        st().loadingErrorsCount = 0;
        if (answer.isObject() && answer.has(KEY_LOCAL_DATA)) data = answer.get(KEY_LOCAL_DATA);
        // Accepts both shapes: a replay {localData: {userAuthData: R}} stores R, while a flat live
        // record stores itself.
        Settings::USER_AUTH_DATA =
            data.isObject() && data.has(KEY_USER_AUTH_DATA) ? data.get(KEY_USER_AUTH_DATA) : data;
        // Looked up beside the record, on the unwrapped answer. Null entries are skipped here,
        // whereas a null in the game configuration overwrites the setting.
        rt::Value initial = data.isObject() ? data.get(KEY_INITIAL_SETTINGS) : rt::Value();
        if (initial.isObject())
            for (const auto& key : initial.keys())
                if (present(initial.get(key))) Settings::setSetting(upper(key), initial.get(key));
    }
    dispatch(EVENT_USER_AUTH_DATA_LOADED, data);
}

void SetupApi::call(const char* action, const rt::Value& params, std::function<void()> retry,
                    std::function<void(const rt::Value& answer)> onAnswer) {
    // The callbacks keep `action` as a bare pointer, so it must outlive the request; the callers
    // pass string literals. Unreadable text ends in failed just like a transport error, and so
    // counts towards the limit.
    GameApi::callSetup(
        action, params,
        [action, retry, onAnswer = std::move(onAnswer)](const rt::Value& received) {
            std::string error;
            if (auto answer = answerOf(received, error))
                onAnswer(*answer);
            else
                failed(action, error, retry);
        },
        [action, retry](const rt::Value& error) { failed(action, error, retry); });
}

void SetupApi::failed(const char* action, const rt::Value& error, std::function<void()> retry) {
    std::string name = action;
    Debug::error("SetupApi::" + name + " - the request failed:", error);
    // Any action other than these two is reported with the authorisation events.
    const bool settings = name == "getGameData", user = name == "getUserData";
    dispatch(settings ? EVENT_SETTINGS_LOAD_ERROR
             : user   ? EVENT_USER_DATA_LOAD_ERROR
                      : EVENT_USER_AUTH_DATA_LOAD_ERROR);
    // With a limit of 5, failures 1 to 4 arm a retry and the fifth raises the fatal event after
    // the ordinary one. Two failed settings requests and two failed user requests already make 4,
    // so the next failure of any action is fatal.
    int count = ++st().loadingErrorsCount;
    if (count < LOADING_ERRORS_LIMIT) {
        // Without a loop there is nothing to wait on, so the chain ends here with only the
        // ordinary error event.
        if (!rt::Runtime::hasCurrent()) return;
        uint64_t gen = gGeneration;
        rt::Runtime::current().setTimeout(RETRY_MS, [gen, retry = std::move(retry)] {
            if (gen == gGeneration) retry();
        });
        return;
    }
    dispatch(settings ? EVENT_SETTINGS_DATA_LOAD_ERROR_FATAL
             : user   ? EVENT_USER_DATA_LOAD_ERROR_FATAL
                      : EVENT_USER_AUTH_DATA_LOAD_ERROR_FATAL);
    std::string what = settings ? "Settings" : user ? "User data" : "User auth data";
    Debug::error(what + " not loaded " + std::to_string(count) + " times.");
}
