/*
 * Drives the three set-up requests, for settings, user data and authorisation, through SetupApi
 * against a local test server. Each test begins with a booted device whose setup address points at
 * that server; goOnline() lets requests go out, and without it the stored answers are replayed.
 * Raised events are collected with their payloads, and results are read from the settings, the own
 * player, the stored files and the server's list of calls. Retries run on the fixture's clock, so
 * a test moves time forward itself and then waits for the next event.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "engine/data/DeviceSettingsManager.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/mobile/ApplicationExtended.h"
#include "engine/setup/MobileSetup.h"
#include "engine/setup/SetupApi.h"
#include "engine/setup/SetupApiOfflineBehavior.h"
#include "engine/setup/SetupLinks.h"
#include "engine/transport/Http.h"
#include "engine/transport/HttpChecker.h"
#include "engine/transport/HttpLogger.h"
#include "engine/user/FwUser.h"
#include "engine/utils/StringUtils.h"
#include "model/common/GameData.h"
#include "model/common/Settings.h"
#include "rt/codec/Base64.h"
#include "rt/codec/Zlib.h"
#include "rt/core/Json.h"
#include "support/GameDataFixtures.h"
#include "support/MobileFixture.h"
#include "support/NetWait.h"
#include "testserver/GameApiServer.h"
#include "testserver/SetupServer.h"
#include "testserver/TestServer.h"

namespace {

// The order of this list does not matter: every listener records its own name when its event is
// raised, so "events" shows the order of the raising.
const std::vector<std::string> kEvents = {
    SetupApi::EVENT_SETTINGS_LOADED,
    SetupApi::EVENT_SETTINGS_LOAD_ERROR,
    SetupApi::EVENT_SETTINGS_DATA_LOAD_ERROR_FATAL,
    SetupApi::EVENT_USER_DATA_LOADED,
    SetupApi::EVENT_USER_DATA_LOAD_ERROR,
    SetupApi::EVENT_USER_DATA_LOAD_ERROR_FATAL,
    SetupApi::EVENT_USER_AUTH_DATA_LOADED,
    SetupApi::EVENT_USER_AUTH_DATA_LOAD_ERROR,
    SetupApi::EVENT_USER_AUTH_DATA_LOAD_ERROR_FATAL,
};

// A phone start on the desktop with the offline behaviour, against the test
// server's setup endpoint.
class SetupApiTest : public MobileFixture {
protected:
    void SetUp() override {
        MobileFixture::SetUp();
        // The server must be up first: the two helpers are built on it, and boot() needs its base
        // address.
        ASSERT_TRUE(server.start());
        api = std::make_unique<testserver::GameApiServer>(server);
        setup = std::make_unique<testserver::SetupServer>(*api);
        boot();
    }
    void TearDown() override {
        // The connection checker and the static HTTP state would outlast the test, so they are
        // cleared before the base fixture comes down.
        checker.reset();
        Http::reset();
        HttpChecker::reset();
        MobileFixture::TearDown();
    }

    // The device set-up of a start, then the setup server's address.
    void boot() {
        Settings::OFFLINE_BEHAVIOR = true;
        MobileSetup::init();
        run->pump();
        GameData::init();  // the framework start's: the versions held and the built-in tables
        // Set after MobileSetup::init(), which puts the release address into this setting and
        // would overwrite an earlier value.
        Settings::setSetting("SERVER_FOR_INITIAL_DATA", api->baseUrl());
        // Registered last, so events raised during the boot do not end up in the record.
        listen();
    }
    // Everything of the run is gone but the storage folder; the device is the same.
    void restart() {
        // The test server is not restarted, so its list of calls runs on across a restart and
        // later checks need a count taken before.
        checker.reset();
        Http::reset();
        HttpChecker::reset();
        rt::StaticState::resetAll();
        resetCoreState();
        EventDispatcherFW::reset();
        dir.useAsStorageRoot();
        install("Test Slots", kKeys);
        events.clear();
        payloads.clear();
        boot();
    }
    void listen() {
        for (const auto& name : kEvents)
            EventDispatcherFW::addEventListener(name, [this, name](const FwEvent& e) {
                events.push_back(name);
                // Pushed together with the name, so payloads[i] belongs to events[i].
                payloads.push_back(e.data);
            });
    }
    // The checker polls the server and the wait ends when its shared flag turns true. A failed
    // assertion in here leaves this helper, not the calling test.
    void goOnline() {
        checker = std::make_unique<HttpChecker>(api->baseUrl() + "mmr.php");
        ASSERT_TRUE(pumpUntil(*run, [] { return HttpChecker::flag(); }));
    }
    // Counts since the last boot, so waiting for a repeat needs a higher number: after one error
    // the next is waited for with 2.
    bool waitFor(const std::string& event, size_t times = 1) {
        return pumpUntil(*run, [&] { return count(event) >= times; });
    }
    size_t count(const std::string& event) const { return std::count(events.begin(), events.end(), event); }
    // Lets the loop run a little longer, so a request that should not come would show.
    void settle() {
        // The condition is never met, so the loop runs until the limit is used up.
        pumpUntil(
            *run, [] { return false; }, 40);
    }
    static rt::Value file(const std::string& name) {
        auto text = rt::Storage::readText(DeviceSettingsManager::pathOf(name));
        // A missing file gives an undefined Value, so checks on it fail instead of reading through
        // an empty optional.
        return text ? rt::json::parse(*text).value : rt::Value();
    }
    size_t requests(const std::string& action) const { return api->calls("setup", action).size(); }

    // Members are destroyed in reverse order, so the checker and the two helpers go before the
    // server they were built on.
    testserver::TestServer server;
    std::unique_ptr<testserver::GameApiServer> api;
    std::unique_ptr<testserver::SetupServer> setup;
    std::unique_ptr<HttpChecker> checker;
    std::vector<std::string> events;
    std::vector<rt::Value> payloads;
};

TEST_F(SetupApiTest, AGoodStartRaisesItsEventsInOrderAndKeepsTheAnswers) {
    // Taken before any request, because an authorisation answer can replace the setting.
    const std::string eid = Settings::EXTERNAL_ID();
    goOnline();

    SetupApi::loadUserAuthData();
    ASSERT_TRUE(waitFor(SetupApi::EVENT_USER_AUTH_DATA_LOADED));
    ASSERT_EQ(requests("loadUserAuthData"), 1u);
    EXPECT_EQ(api->calls("setup", "loadUserAuthData")[0].param("eid"), eid);
    EXPECT_EQ(Settings::USER_AUTH_DATA.get("authKey").toString(), "ak-4f1c9e");
    EXPECT_EQ(Settings::getSetting("MODE").toString(), "DEVELOP");  // "mode" upper-cased
    EXPECT_TRUE(Settings::VERSIONS_INFO().isObject());
    EXPECT_FALSE(Settings::hasSetting("ADMIN"));  // a null initial setting is skipped
    // The record without its initial settings; the identity on the player and the device.
    rt::Value stored = file("user_auth_data.json");
    // The file must equal the inner record exactly as the server sent it, without the wrapper
    // around it.
    EXPECT_EQ(stored, setup->authAnswer(eid).get("userAuthData"));
    EXPECT_FALSE(stored.has("INITIAL_SETTINGS"));
    FwUser& user = FwUser::own();
    EXPECT_EQ(user.authKey(), "ak-4f1c9e");
    EXPECT_EQ(user.externalID(), eid);
    EXPECT_EQ(DeviceSettingsManager::getSetting("authKey"), "ak-4f1c9e");
    EXPECT_EQ(DeviceSettingsManager::getSetting("user_registered"), "true");  // the record has lastVisit
    EXPECT_FALSE(Framework::userRegistered);  // the facade's flag waits for a user record
    rt::Value vo = DeviceSettingsManager::getUserVO("");
    EXPECT_EQ(vo.get("authKey").get("value").toString(), "ak-4f1c9e");

    SetupApi::loadSettings();
    ASSERT_TRUE(waitFor(SetupApi::EVENT_SETTINGS_LOADED));
    // The parameters are copied into an object so that absent ones can be asked for with has().
    rt::Value sent = rt::Value::object();
    const auto settingsCall = api->calls("setup", "getGameData")[0];
    for (const auto& [k, v] : settingsCall.params) sent.set(k, v);
    EXPECT_EQ(sent.get("gdv").toString(), "gdv001");
    EXPECT_EQ(sent.get("tv").toString(), "tv001");
    EXPECT_FALSE(sent.has("ak"));  // asked without the user record
    EXPECT_FALSE(sent.has("eid"));
    EXPECT_EQ(Settings::getSetting("APP_WIDTH").toString(), "854");  // "app_width" upper-cased
    EXPECT_EQ(Settings::PNAME(), "tandrimo");
    EXPECT_EQ(file("game_config.json").get("app_width").toString(), "854");  // as the server spelled it
    // The stored copy and the tables in memory must be the same set.
    EXPECT_EQ(file("game_data.json"), Settings::GAME_DATA);
    EXPECT_EQ(Settings::GAME_DATA.get("levels"), gamedatafx::serverGameData().get("levels"));

    SetupApi::loadUserData(true);
    ASSERT_TRUE(waitFor(SetupApi::EVENT_USER_DATA_LOADED));
    const auto call = api->calls("setup", "getUserData")[0];
    EXPECT_EQ(call.param("ak"), "ak-4f1c9e");
    EXPECT_EQ(call.param("eid"), eid);
    // The full user data is JSON, deflated and then base64-encoded, so it is undone in the
    // opposite order.
    auto full = rt::zlib::inflate(*rt::base64::decode(call.param("full_user_data")));
    ASSERT_TRUE(full.ok);
    rt::Value state = rt::json::parse(std::string(full.bytes.begin(), full.bytes.end())).value;
    // Pins the number of fields sent; adding or dropping one in the full user data means changing
    // this number as well.
    EXPECT_EQ(state.keys().size(), 145u);
    EXPECT_EQ(state.get("externalID").toString(), eid);
    EXPECT_EQ(Settings::USER_DATA.get("account").get("credits").toNumber(), 25000);
    EXPECT_EQ(user.credits(), 25000);  // the account fields reach the own player
    EXPECT_EQ(user.level(), 2);
    EXPECT_TRUE(Framework::userRegistered);

    // Exactly these three, one for each request; an extra event of another kind would break the
    // comparison.
    EXPECT_EQ(events, (std::vector<std::string>{SetupApi::EVENT_USER_AUTH_DATA_LOADED, SetupApi::EVENT_SETTINGS_LOADED,
                                                SetupApi::EVENT_USER_DATA_LOADED}));
    EXPECT_EQ(payloads[0].get("userAuthData").get("authKey").toString(), "ak-4f1c9e");
    EXPECT_EQ(SetupApi::loadingErrorsCount(), 0);

    for (const char* name : {"settings.xml", "user_auth_data.json", "user.vo"}) {
        auto perms = std::filesystem::status(DeviceSettingsManager::pathOf(name)).permissions();
        // The mask picks the bits of group and others. Mode 0600 leaves nothing and passes, 0640
        // leaves group read and fails.
        EXPECT_EQ(perms & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
                  std::filesystem::perms::none)
            << name;
    }
    // The key travelled in answers and in the full user data, yet no log holds it.
    EXPECT_EQ(Debug::getAllLog().find("ak-4f1c9e"), std::string::npos);
    // An empty log would let the loop below pass without checking anything.
    ASSERT_FALSE(HttpLogger::requestsLog().empty());
    for (const auto& record : HttpLogger::requestsLog()) {
        std::string text = rt::json::stringify(record.toValue());
        EXPECT_EQ(text.find("ak-4f1c9e"), std::string::npos) << text.substr(0, 300);
        // The encoded block is searched for as well, since the key inside it would not be found as
        // plain text.
        EXPECT_EQ(text.find(call.param("full_user_data")), std::string::npos);
    }
}

TEST_F(SetupApiTest, OneAnswerWithEverythingRaisesTheSettingsEventFirst) {
    const std::string eid = Settings::EXTERNAL_ID();
    goOnline();
    // The two flags ask for the user record and the authorisation in the same answer, which then
    // takes the place of three requests.
    SetupApi::loadSettings(true, true);
    // Waits for the event raised last, so the other two are already recorded.
    ASSERT_TRUE(waitFor(SetupApi::EVENT_USER_AUTH_DATA_LOADED));
    EXPECT_EQ(events, (std::vector<std::string>{SetupApi::EVENT_SETTINGS_LOADED, SetupApi::EVENT_USER_DATA_LOADED,
                                                SetupApi::EVENT_USER_AUTH_DATA_LOADED}));
    const auto call = api->calls("setup", "getGameData")[0];
    EXPECT_EQ(call.param("loadUserAuthData"), "true");
    EXPECT_EQ(call.param("eid"), eid);
    // Asking for the user record makes the request carry the key and the id; plain settings are
    // asked for without them.
    EXPECT_TRUE(call.hasParam("ak"));
    EXPECT_EQ(Settings::EXTERNAL_ID(), "server-assigned|gst");  // the record of the answer
}

TEST_F(SetupApiTest, FailuresOfTheThreeActionsShareOneCount) {
    goOnline();
    // With -1 as the last value all five requests below fail; the next test passes 4 and gets four
    // failures.
    api->fault("setup", "getGameData", testserver::Fault{testserver::Fault::Kind::Fail, 0, 500, -1});
    SetupApi::loadSettings();
    ASSERT_TRUE(waitFor(SetupApi::EVENT_SETTINGS_LOAD_ERROR));
    // The retry comes 1000 ms later, not before.
    run->advance(999);
    settle();
    EXPECT_EQ(requests("getGameData"), 1u);
    run->advance(1);
    ASSERT_TRUE(waitFor(SetupApi::EVENT_SETTINGS_LOAD_ERROR, 2));
    EXPECT_EQ(requests("getGameData"), 2u);
    // Failures three to five, each from a retry one second after the one before.
    for (size_t n = 3; n <= 5; ++n) {
        run->advance(1000);
        ASSERT_TRUE(waitFor(SetupApi::EVENT_SETTINGS_LOAD_ERROR, n));
    }
    // The fifth failure raises the ordinary error, which the loop waited for, and the fatal one as
    // well.
    EXPECT_EQ(count(SetupApi::EVENT_SETTINGS_DATA_LOAD_ERROR_FATAL), 1u);
    EXPECT_EQ(logged("Settings not loaded 5 times."), 1u);
    run->advance(5000);  // no retry after the fatal one
    settle();
    EXPECT_EQ(requests("getGameData"), 5u);

    // The count stays: one more failure of another action is fatal at once.
    api->fault("setup", "getUserData", testserver::Fault{});
    // The count stands at 5, so this single failure makes it 6 and is already past the limit.
    SetupApi::loadUserData();
    ASSERT_TRUE(waitFor(SetupApi::EVENT_USER_DATA_LOAD_ERROR_FATAL));
    EXPECT_EQ(logged("User data not loaded 6 times."), 1u);

    // Any success sets it back.
    SetupApi::loadUserAuthData();
    // The settings fault is still in place, but this action has none and succeeds, which is enough
    // to clear the shared count.
    ASSERT_TRUE(waitFor(SetupApi::EVENT_USER_AUTH_DATA_LOADED));
    EXPECT_EQ(SetupApi::loadingErrorsCount(), 0);
}

TEST_F(SetupApiTest, FourFailedAuthorisationsThenASuccessAreNotFatal) {
    goOnline();
    // Four failures stay one short of the fifth, which would be fatal.
    api->fault("setup", "loadUserAuthData", testserver::Fault{testserver::Fault::Kind::Fail, 0, 503, 4});
    SetupApi::loadUserAuthData();
    for (size_t n = 1; n <= 4; ++n) {
        ASSERT_TRUE(waitFor(SetupApi::EVENT_USER_AUTH_DATA_LOAD_ERROR, n));
        // The advance after the fourth error sends the fifth request, and that one succeeds: 4 + 1
        // = 5 requests in all.
        run->advance(1000);
    }
    ASSERT_TRUE(waitFor(SetupApi::EVENT_USER_AUTH_DATA_LOADED));
    EXPECT_EQ(count(SetupApi::EVENT_USER_AUTH_DATA_LOAD_ERROR_FATAL), 0u);
    EXPECT_EQ(SetupApi::loadingErrorsCount(), 0);
    EXPECT_EQ(requests("loadUserAuthData"), 5u);
}

TEST_F(SetupApiTest, ARetriedUserRecordReachesTheCallbackItWasAskedFor) {
    goOnline();
    // The default fault fails one request, so the retry gets a good answer.
    api->fault("setup", "getUserData", testserver::Fault{});
    rt::Value got;
    SetupApi::loadUserData(false, false, [&](const rt::Value& answer) { got = answer; });
    ASSERT_TRUE(waitFor(SetupApi::EVENT_USER_DATA_LOAD_ERROR));
    // The retry is due after this second and has to bring the callback along, or the answer would
    // go to the default handler.
    run->advance(1000);
    ASSERT_TRUE(pumpUntil(*run, [&] { return !got.isNil(); }));
    EXPECT_EQ(got.get("account").get("credits").toNumber(), 25000);
    EXPECT_EQ(count(SetupApi::EVENT_USER_DATA_LOADED), 0u);  // the default handler never ran
    // A caller's own callback takes the place of the default handling, so the record is not stored
    // in the settings; keeping it is up to the caller.
    EXPECT_TRUE(Settings::USER_DATA.isNil());
}

TEST_F(SetupApiTest, APartialLiveAnswerIsStoredAsTheWholeMergedSet) {
    goOnline();
    setup->usePartialGameData();
    // Remembered before the request, because the answer carries null for this table.
    rt::Value wheelBefore = Settings::GAME_DATA.get("wheel");
    SetupApi::loadSettings();
    ASSERT_TRUE(waitFor(SetupApi::EVENT_SETTINGS_LOADED));
    rt::Value copy = file("game_data.json");
    // The file gets the merged set, not the bare answer; otherwise an offline start would come up
    // without the tables left out of it.
    EXPECT_TRUE(copy.has("levels"));  // a table the answer did not carry
    EXPECT_EQ(copy.get("halls"), gamedatafx::partialGameData().get("halls"));
    EXPECT_EQ(copy.get("wheel"), wheelBefore);  // a null table leaves the one there
    EXPECT_EQ(copy, Settings::GAME_DATA);
}

TEST_F(SetupApiTest, AnOfflineStartReplaysTheStoredAnswersToTheSameState) {
    goOnline();
    SetupApi::loadUserAuthData();
    ASSERT_TRUE(waitFor(SetupApi::EVENT_USER_AUTH_DATA_LOADED));
    SetupApi::loadSettings();
    ASSERT_TRUE(waitFor(SetupApi::EVENT_SETTINGS_LOADED));
    // Deep copies, because the restart wipes the settings they are taken from.
    const rt::Value gameData = Settings::GAME_DATA.deepCopy();
    const rt::Value online = Settings::USER_AUTH_DATA.deepCopy();
    const std::string appWidth = Settings::getSetting("APP_WIDTH").toString();

    restart();  // no connection monitor: offline
    // The calls of the first run are still listed, so the check below compares with this number
    // and not with zero.
    size_t before = api->calls("setup").size();
    SetupApi::loadUserAuthData();
    SetupApi::loadSettings();
    // No waiting here: stored answers are replayed inside the calls, so both events are recorded
    // when they return.
    EXPECT_EQ(events,
              (std::vector<std::string>{SetupApi::EVENT_USER_AUTH_DATA_LOADED, SetupApi::EVENT_SETTINGS_LOADED}));
    settle();
    EXPECT_EQ(api->calls("setup").size(), before);  // nothing was sent

    // The identity from the device settings, the rest from the stored record.
    EXPECT_EQ(Settings::USER_AUTH_DATA.get("idExternal"), online.get("idExternal"));
    EXPECT_EQ(Settings::USER_AUTH_DATA.get("authKey").toString(), "ak-4f1c9e");
    // These fields are not part of the device's identity settings and show that the stored record
    // was read back.
    for (const char* key : {"network", "connected", "lastVisit", "firstVisitUT"})
        EXPECT_EQ(Settings::USER_AUTH_DATA.get(key), online.get(key)) << key;
    EXPECT_TRUE(payloads[0].get("userAuthData").isObject());
    EXPECT_EQ(Settings::getSetting("APP_WIDTH").toString(), appWidth);
    EXPECT_EQ(Settings::PNAME(), "tandrimo");
    EXPECT_EQ(Settings::GAME_DATA, gameData);
    EXPECT_EQ(FwUser::own().authKey(), "ak-4f1c9e");  // from "user.vo"
    // A replay is never written back.
    EXPECT_EQ(file("user_auth_data.json"), setup->authAnswer(online.get("idExternal").toString()).get("userAuthData"));
}

TEST_F(SetupApiTest, AuthorisationAnswersOfEveryShape) {
    // Without "userAuthData" the answer is the record, its initial settings included.
    rt::Value whole = rt::Value::object({{"authKey", "k1"},
                                         {"idExternal", "77|fb"},
                                         {"network", "fb"},
                                         {"INITIAL_SETTINGS", rt::Value::object({{"mode", "PRODUCTION"}})}});
    // The handlers are called directly in this test, so the shape of the answer is all that
    // varies.
    SetupApi::onUserAuthDataLoaded(whole);
    EXPECT_TRUE(Settings::USER_AUTH_DATA.has("INITIAL_SETTINGS"));
    EXPECT_EQ(Settings::getSetting("MODE").toString(), "PRODUCTION");
    EXPECT_EQ(Settings::EXTERNAL_ID(), "77|fb");
    EXPECT_EQ(Settings::NETWORK(), "fb");
    // The record in memory keeps its initial settings, while the stored copy is written without
    // them.
    EXPECT_FALSE(file("user_auth_data.json").has("INITIAL_SETTINGS"));
    EXPECT_EQ(file("user_auth_data.json").get("authKey").toString(), "k1");
    EXPECT_EQ(DeviceSettingsManager::getSetting("network"), "fb");

    // An absent answer changes nothing and is still announced, without payload.
    SetupApi::onUserAuthDataLoaded(rt::Value());
    // The key from the first answer survives, so an absent record does not clear the one held.
    EXPECT_EQ(Settings::USER_AUTH_DATA.get("authKey").toString(), "k1");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_TRUE(payloads[1].isNil());

    // A later null initial setting leaves the earlier value.
    SetupApi::onUserAuthDataLoaded(rt::Value::object({{"userAuthData", rt::Value::object({{"authKey", "k1"}})},
                                                      {"INITIAL_SETTINGS", rt::Value::object({{"MODE", nullptr}})}}));
    EXPECT_EQ(Settings::getSetting("MODE").toString(), "PRODUCTION");
}

TEST_F(SetupApiTest, ConfigurationKeysAreUpperCasedAndNullsKept) {
    // Nulls are treated by place: a configuration key is set to null, a game-data table is
    // ignored, and an initial setting, as in the tests above, is skipped.
    SetupApi::onSettingsLoaded(
        rt::Value::object({{"gameConfig", rt::Value::object({{"app_width", 900}, {"GONE", nullptr}})},
                           {"gameData", rt::Value::object({{"levels", nullptr}})}}));
    EXPECT_EQ(Settings::APP_WIDTH(), 900);
    EXPECT_TRUE(Settings::hasSetting("GONE"));
    EXPECT_TRUE(Settings::getSetting("GONE").isNull());
    EXPECT_TRUE(Settings::GAME_DATA.get("levels").isObject());  // a null table leaves the one there
}

TEST_F(SetupApiTest, TheSoundLevelGoesToTheGameServerUnlessItIsLocal) {
    goOnline();
    FwUser& user = FwUser::own();
    // This stored level is what the call with an empty text falls back to; it reaches the server
    // as "0.5".
    user.set("soundLevel", 0.5);
    user.saveSoundLevel(R"({"sounds":"1","music":"0","voice":"1"})");
    user.saveSoundLevel("");  // empty: the stored level
    ASSERT_TRUE(pumpUntil(*run, [&] { return api->calls("game", "changeSoundLevel").size() == 2; }));
    std::vector<std::string> levels;  // the two requests may arrive in either order
    for (const auto& c : api->calls("game", "changeSoundLevel")) levels.push_back(c.param("level"));
    // Sorting makes the comparison independent of arrival; "0.5" comes before the JSON text
    // because "0" sorts before the brace.
    std::sort(levels.begin(), levels.end());
    EXPECT_EQ(levels, (std::vector<std::string>{"0.5", R"({"sounds":"1","music":"0","voice":"1"})"}));
    // A field marked local is no longer sent, so the number of requests stays at 2.
    user.setFieldsLocal({"soundLevel"});
    user.saveSoundLevel();
    settle();
    EXPECT_EQ(api->calls("game", "changeSoundLevel").size(), 2u);
}

TEST_F(SetupApiTest, ARegistrationWithoutRatingKeepsTheRating) {
    // Set first, so the check can tell a kept rating from one reset by an account that has none.
    FwUser::own().setRating(333);
    SetupApiOfflineBehavior offline;
    offline.saveOfflineData(
        rt::Value::object({{"account", rt::Value::object({{"coins", 5}, {"credits", 700}, {"level", 3}})}}));
    EXPECT_EQ(FwUser::own().rating(), 333);
    EXPECT_EQ(FwUser::own().credits(), 700);
    EXPECT_EQ(FwUser::own().level(), 3);
    // Saving an account also marks the device as registered, with no authorisation answer
    // involved.
    EXPECT_EQ(DeviceSettingsManager::getSetting("user_registered"), "true");
}

}  // namespace
