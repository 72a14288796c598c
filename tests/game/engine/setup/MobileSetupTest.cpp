/*
 * Checks the device side of a start: which files are seeded into the storage folder, which
 * identity and network the settings end up with, and when the start reports that its initial data
 * is ready. A test runs MobileSetup::init() and, where a seed has to land, one loop turn after it;
 * start() joins the two. restart() drops the state in memory and keeps the folder, so a second
 * start finds what the first one wrote. Results are read from the files, the static settings, the
 * own player and the "ready" counter.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/data/AmfFileCodec.h"
#include "engine/events/FwEventType.h"
#include "engine/mobile/ApplicationExtended.h"
#include "engine/mobile/GameCenterManager.h"
#include "engine/mobile/MobileSetupGameCenter.h"
#include "engine/setup/MobileSetup.h"
#include "engine/setup/MobileSetupBase.h"
#include "engine/setup/SetupApi.h"
#include "engine/setup/SetupApiOfflineBehavior.h"
#include "engine/setup/SetupLinks.h"
#include "engine/user/FwUser.h"
#include "model/common/ConfigKeys.h"
#include "model/generated/BuiltinGameData.h"
#include "rt/core/Json.h"
#include "rt/platform/DesktopDeviceId.h"
#include "rt/platform/DesktopUsageAnalytics.h"
#include "support/MobileFixture.h"
#include "support/SetupJournal.h"

namespace {

// An offline first start writes these files; without the offline behaviour none of them appears.
const char* const kSeedFiles[] = {"game_config.json", "game_data.json", "user_auth_data.json", "user.vo"};

class MobileSetupTest : public MobileFixture {
protected:
    void SetUp() override {
        MobileFixture::SetUp();
        testsupport::SetupJournal::install();
        Settings::OFFLINE_BEHAVIOR = true;
        // The listener has to be in place before init(), which raises the event before it returns
        // when there is no seed to wait for.
        listen();
    }
    // Kept apart from SetUp() because restart() resets the dispatcher and has to register the
    // listener again.
    void listen() {
        EventDispatcherFW::addEventListener(FwEventType::INITIAL_DATA_READY, [this](const FwEvent&) { ++ready; });
    }
    std::string docs() const { return dir.path() + "/storage/Test Slots/documents/"; }
    // A missing file reads as a marker text, so it can't be mistaken for an empty one.
    std::string read(const std::string& file) const {
        return rt::Storage::readText(docs() + file).value_or("<missing>");
    }
    void write(const std::string& file, const std::string& text) const {
        rt::Storage::writeFileAtomic(docs() + file, text);
    }

    // One start: init, then the loop turn on which the installed seed lands.
    void start() {
        MobileSetup::init();
        run->pump();
    }
    // Everything of the run is gone but the storage folder; the device is the same.
    void restart() {
        // The resets come first because the lines after them put storage root, installed
        // application, offline switch and listener back; in the other order a reset could undo
        // them.
        rt::StaticState::resetAll();
        resetCoreState();
        EventDispatcherFW::reset();
        dir.useAsStorageRoot();
        install("Test Slots", kKeys);
        Settings::OFFLINE_BEHAVIOR = true;
        ready = 0;
        listen();
    }
    // Dereferences the id, so call it once the device has answered.
    static std::string udid() { return *ApplicationExtended::getInstance().udid(); }

    int ready = 0;
};

TEST_F(MobileSetupTest, FirstStartSeedsTheFourFilesAndAGuestIdentity) {
    MobileSetup::init();
    EXPECT_EQ(ready, 0);  // the installed seed arrives on a later turn
    run->pump();
    EXPECT_EQ(ready, 1);

    for (const char* file : kSeedFiles) EXPECT_TRUE(rt::Storage::exists(docs() + file)) << file;
    EXPECT_EQ(read("game_config.json"), rt::json::stringify(ConfigKeys::embeddedConfig()));
    EXPECT_TRUE(DeviceSettingsManager::getGameData().deepEquals(BuiltinGameData::gameData()));
    rt::Value auth = DeviceSettingsManager::getUserAuthData();
    // Compared as text, so key order and value types count too: "connected" is the number 0 while
    // the other flags and times are strings.
    EXPECT_EQ(rt::json::stringify(auth),
              R"({"firstVisitUT":"1700000000","active":"1","lastVisitUT":"1700000000","vendor":"android",)"
              R"("connected":0,"idExternal":"initial","authKey":"initial","network":"gst"})");
    rt::Value vo = DeviceSettingsManager::getUserVO("");
    EXPECT_EQ(vo.get("__className").toString(), "FwUserVO");
    // Each field of the stored player is an object of its own with a class name, and the plain
    // value sits under "value".
    EXPECT_EQ(vo.get("level").get("__className").toString(), "UserVOField");
    EXPECT_EQ(vo.get("level").get("value").toNumber(), 1);
    EXPECT_EQ(vo.get("payerStatus").get("value").toString(), "not_payer");

    const std::string id = udid();
    ASSERT_EQ(id.size(), 32u);
    EXPECT_EQ(DeviceSettingsManager::getSetting("user_registered"), "false");
    EXPECT_FALSE(Framework::userRegistered);
    // The external id is the 32-character device id plus "|" and the network. With no other
    // identity stored, the player's id and the guest id are the same.
    EXPECT_EQ(DeviceSettingsManager::getSetting("externalID"), id + "|gst");
    EXPECT_EQ(DeviceSettingsManager::getSetting("externalIDGuest"), id + "|gst");
    EXPECT_EQ(DeviceSettingsManager::getSetting("network"), "gst");
    EXPECT_EQ(Settings::EXTERNAL_ID(), id + "|gst");
    EXPECT_EQ(Settings::NETWORK(), "gst");
    // The seeded record says "initial", but the setting stays empty because no key has been stored
    // on the device.
    EXPECT_EQ(Settings::AUTH_KEY(), "");
    EXPECT_EQ(Settings::GID(), id);
    EXPECT_EQ(Settings::UDID(), id);
    EXPECT_EQ(Settings::getSetting("LANGUAGE").toString(), "");  // the stored "lang", empty on a first start
    EXPECT_EQ(Settings::SERVER_FOR_INITIAL_DATA(), SettingsMobile::INITIAL_SERVER_RELEASE());
    EXPECT_FALSE(Settings::SUPPRESS_CACHE());
    EXPECT_FALSE(Settings::hasSetting("FB_LONG_ACCESS_TOKEN"));
    EXPECT_EQ(MobileSetupBase::LOCALES_NOT_SUPPORTED, (std::vector<std::string>{"jp", "ru"}));

    EXPECT_EQ(testsupport::SetupJournal::record(),
              (std::vector<std::string>{"MobileEvents", "font Font_BigNoodleTitling"}));
    // The own player took the installed seed, with the device's identity.
    EXPECT_TRUE(FwUser::own().voLoaded());
    EXPECT_EQ(FwUser::own().externalID(), id + "|gst");
    EXPECT_EQ(FwUser::own().get("vipStatus").toInt(), 1);  // a value of the seed
    // An offline guest can play from the first start.
    EXPECT_EQ(FwUser::own().get("credits").toNumber(), 5000);
    EXPECT_EQ(FwUser::own().get("moneyboxValue").toNumber(), 1200);
    EXPECT_EQ(DeviceSettingsManager::getSetting("externalID"), id + "|gst");
    EXPECT_NE(SetupApi::behavior(), nullptr);
    // The pointer alone would not tell which behaviour is installed; the cast checks its class.
    EXPECT_NE(dynamic_cast<SetupApiOfflineBehavior*>(SetupApi::behavior()), nullptr);
    // the usage-analytics event of the set-up reached the service
    const auto& events = rt::NativeServices::desktopUsageAnalytics()->events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].first, "onAddedToStage");
    EXPECT_EQ(rt::json::stringify(events[1].second), "{}");
}

TEST_F(MobileSetupTest, NativeServicesStartInTheirOrder) {
    start();
    std::vector<std::string> firsts;
    for (const auto& line : rt::NativeServices::journal()) {
        // A journal line begins with the service name up to the first dot. Keeping the first
        // appearance of each name leaves the start order, however many calls a service logs.
        std::string service = line.substr(0, line.find('.'));
        if (std::find(firsts.begin(), firsts.end(), service) == firsts.end()) firsts.push_back(service);
    }
    EXPECT_EQ(firsts, (std::vector<std::string>{"device", "push", "usage", "attribution", "advertising"}));
    EXPECT_EQ(testsupport::SetupJournal::record().front(), "MobileEvents");  // the native-events router before them all
    // The game-services front waits for its switch.
    EXPECT_FALSE(GameCenterManager::exists());
}

TEST_F(MobileSetupTest, TheGameServicesFrontIsBuiltOnlyUnderItsSwitch) {
    // The switch has to be set before the start, since the front is built during it.
    MobileSetupGameCenter::GAME_CENTER_ENABLED = true;
    start();
    EXPECT_TRUE(GameCenterManager::exists());
}

TEST_F(MobileSetupTest, ASecondStartRewritesNoneAndIsReadyAtOnce) {
    start();
    const std::string id = udid();
    restart();
    // Marks that a rewrite would wipe out.
    write("game_config.json", R"({"MARK":"config"})");
    write("game_data.json", R"({"MARK":"data"})");
    write("user_auth_data.json", R"({"MARK":"auth"})");
    // This file gets no mark: a player file that does not read back would be set aside and seeded
    // again, so its present content is compared instead.
    std::string vo = read("user.vo");
    // Makes the manager let go of what it holds, so the start works from the marked files.
    DeviceSettingsManager::reset();

    MobileSetup::init();
    EXPECT_EQ(ready, 1);  // "user.vo" is there: in the same frame
    EXPECT_EQ(read("game_config.json"), R"({"MARK":"config"})");
    EXPECT_EQ(read("game_data.json"), R"({"MARK":"data"})");
    EXPECT_EQ(read("user_auth_data.json"), R"({"MARK":"auth"})");
    EXPECT_EQ(read("user.vo"), vo);
    EXPECT_EQ(udid(), id);
    EXPECT_EQ(Settings::EXTERNAL_ID(), id + "|gst");
    EXPECT_EQ(testsupport::SetupJournal::record(),
              (std::vector<std::string>{"MobileEvents", "font Font_BigNoodleTitling"}));
    EXPECT_TRUE(FwUser::own().voLoaded());
    run->pump();
    // The extra turn shows that no late seed raises the event a second time.
    EXPECT_EQ(ready, 1);
}

TEST_F(MobileSetupTest, DeletingOnlyTheValueObjectSeedsItAgain) {
    start();
    restart();
    write("game_data.json", R"({"MARK":"data"})");
    std::filesystem::remove(docs() + "user.vo");
    // Without "user.vo" the seed is needed again and lands a turn later, so this start includes
    // the pump; the marked game data shows that the other files are judged one by one.
    start();
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(rt::Storage::exists(docs() + "user.vo"));
    EXPECT_EQ(read("game_data.json"), R"({"MARK":"data"})");
}

// A player's file that does not read back is kept aside before the seed is
// written, never written over.
TEST_F(MobileSetupTest, AnUnreadableValueObjectIsKeptAsideBeforeTheSeedIsWritten) {
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"not AMF 3", std::string("\x0a\x0b\xff\xff garbage", 12)},
        {"another class",
         [] {
             std::string error;
             // This one decodes without error, so it is the class name that must get it rejected.
             auto b = AmfFileCodec::encode(rt::Value::object({{"__className", "Other"}, {"credits", 5}}), error);
             return std::string(b->begin(), b->end());
         }()},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        start();
        restart();
        // The copy set aside by the case before would otherwise be there to satisfy this one;
        // removing a file that does not exist is no error.
        std::filesystem::remove(docs() + "user.vo.corrupt");
        // Written after restart(), so the next start meets the damaged file with nothing of the
        // player in memory.
        write("user.vo", c.bytes);
        start();
        EXPECT_EQ(ready, 1);
        EXPECT_EQ(read("user.vo.corrupt"), c.bytes);  // as it was
        EXPECT_EQ(
            logged(R"(MobileSetup::checkInitialData - "user.vo" holds no saved player; kept as "user.vo.corrupt")"),
            1u);
        // The seed took its place, and the player is the seed's.
        EXPECT_EQ(DeviceSettingsManager::getUserVO("").get("credits").get("value").toNumber(), 5000);
        // The file and the live player are checked separately: the seed must be stored and also
        // loaded.
        EXPECT_EQ(FwUser::own().credits(), 5000);
    }
}

TEST_F(MobileSetupTest, TheStoredIdentitySettlesTheNetwork) {
    struct Case {
        const char* externalId;
        const char* network;
        const char* wantNetwork;
    };
    // A suffix on the stored id wins over the stored network: "100200300|fb" with "gst" gives
    // "fb". Without a suffix the stored network counts, and with neither the player is a guest,
    // "gst".
    const Case cases[] = {
        {"100200300|fb", "", "fb"},
        {"100200300|fb", "gst", "fb"},
        {"100200300", "", "gst"},
        {"100200300", "fb", "fb"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.externalId) + " / " + c.network);
        restart();
        // Each case begins with no storage folder, so settings from the case before can't settle
        // the network.
        std::filesystem::remove_all(dir.path() + "/storage");
        DeviceSettingsManager::init();
        // Stored before start(), so the set-up meets them as if an earlier run had left them.
        DeviceSettingsManager::setSetting("externalID", c.externalId);
        DeviceSettingsManager::setSetting("network", c.network);
        DeviceSettingsManager::setSetting("authKey", "ak-1");
        DeviceSettingsManager::setSetting("user_registered", "true");
        start();
        EXPECT_EQ(Settings::EXTERNAL_ID(), c.externalId);
        EXPECT_EQ(Settings::NETWORK(), c.wantNetwork);
        EXPECT_EQ(Settings::AUTH_KEY(), "ak-1");
        EXPECT_EQ(DeviceSettingsManager::getSetting("network"), c.wantNetwork);
        // The guest id is made from the device id, not from the stored identity.
        EXPECT_EQ(DeviceSettingsManager::getSetting("externalIDGuest"), udid() + "|gst");
        EXPECT_TRUE(Framework::userRegistered);
    }
}

TEST_F(MobileSetupTest, NoDeviceIdMeansWaitingNeverANullIdentity) {
    rt::NativeServices::desktopDevice()->setAnswering(false);
    MobileSetup::init();
    run->advance(3000);
    EXPECT_EQ(ready, 0);
    // The setting is absent, not empty: nothing is written until the id is known.
    EXPECT_FALSE(Settings::hasSetting("EXTERNAL_ID"));
    EXPECT_EQ(DeviceSettingsManager::getSetting("externalID"), "");
    EXPECT_GE(logged("MobileSetupBase::init - no device id yet"), 1u);

    rt::NativeServices::desktopDevice()->setAnswering(true);
    // The set-up asks again by itself; no second init() is needed. The pump after it lets the seed
    // land.
    run->advance(1000);
    run->pump();
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(Settings::EXTERNAL_ID(), udid() + "|gst");
    // Guards against a missing id being joined as text into something like "null|gst".
    EXPECT_EQ(Settings::EXTERNAL_ID().find("null"), std::string::npos);
}

TEST_F(MobileSetupTest, ASeedFileThatCannotBeWrittenIsLoggedAndTheStartGoesOn) {
    DeviceSettingsManager::init();
    // A folder where the file should be: it can be neither read nor replaced.
    std::filesystem::create_directories(docs() + "game_data.json");
    DeviceSettingsManager::reset();
    start();
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(logged(R"(MobileSetup::checkInitialData - "game_data.json" could not be written)"), 1u);
    // Checked as regular files, because a plain existence check would also accept a folder. One
    // failed write does not keep the other three from being written.
    for (const char* file : {"game_config.json", "user_auth_data.json", "user.vo"})
        EXPECT_TRUE(std::filesystem::is_regular_file(docs() + file)) << file;
}

TEST_F(MobileSetupTest, WithoutTheOfflineBehaviourNoSeedAndReadyAtOnce) {
    Settings::OFFLINE_BEHAVIOR = false;
    MobileSetup::init();
    // Ready without a loop turn, since there is no seed to wait for; the identity is still set up.
    EXPECT_EQ(ready, 1);
    for (const char* file : kSeedFiles) EXPECT_FALSE(rt::Storage::exists(docs() + file)) << file;
    EXPECT_EQ(Settings::EXTERNAL_ID(), udid() + "|gst");
}

TEST_F(MobileSetupTest, ADesktopDeveloperBuildIsTheSimulatorWithTheDeveloperToken) {
    rt::Capabilities::info().os = "Windows 10";
    rt::Capabilities::info().manufacturer = "Microsoft";
    rt::NativeServices::desktopDevice()->setSupported(false);  // the phone's extension is not on a desktop
    start();
    EXPECT_TRUE(Settings::STANDALONE);
    // With the device extension unsupported, the fixed name takes the place of the device id and
    // gets the guest suffix like any other id.
    EXPECT_EQ(Settings::UDID(), "simulator");
    EXPECT_EQ(Settings::EXTERNAL_ID(), "simulator|gst");
    // The setting exists although its value is empty; on a phone start it is not set at all.
    EXPECT_TRUE(Settings::hasSetting("FB_LONG_ACCESS_TOKEN"));
    EXPECT_EQ(Settings::FB_LONG_ACCESS_TOKEN(), "");  // the deployment does not switch the token on
}

}  // namespace
