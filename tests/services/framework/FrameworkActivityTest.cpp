/*
 * Drives a started framework through what happens to a running app: losing and regaining the
 * foreground, presses, idle hours, uncaught errors and the runtime version check. Events enter
 * through the virtual stage or the error reporter, and the tests read the results from static
 * state such as the statistics queue, the exception queue and the settings. Time moves only when a
 * test advances the runtime, so timer limits are probed to the millisecond. The version test
 * stands outside the fixture and cleans up after itself.
 */
#include <gtest/gtest.h>

#include "FrameworkFixture.h"
#include "engine/data/AmfFileCodec.h"
#include "engine/data/DeviceSettingsManager.h"
#include "engine/debug/Exception.h"
#include "engine/events/FwEventType.h"
#include "engine/mobile/Statistic.h"
#include "engine/sound/SoundManager.h"
#include "engine/user/FwUser.h"
#include "model/common/DeploymentSettings.h"
#include "model/common/SettingsMobile.h"
#include "model/generated/MobileSettingsData.h"
#include "rt/core/UncaughtErrors.h"
#include "rt/io/Storage.h"
#include "rt/platform/Capabilities.h"
#include "rt/platform/DesktopAttribution.h"
#include "rt/platform/NativeServices.h"

namespace {

class FrameworkActivityTest : public FrameworkTest {
protected:
    void SetUp() override {
        // The base set-up resets the core state, so it has to run before any setting made here.
        FrameworkTest::SetUp();
        // Offline with no gate verdict: reports wait in their queue, the version check answers at once.
        Settings::OFFLINE_BEHAVIOR = true;
        start(1280, 720);
        // Two frames finish the start: the first builds the scenes, the second raises the
        // initialized event.
        frames(2);
        // Hours pass in these tests: nothing needs drawing.
        FrameworkGpu::fGpu()->stop();
    }
    // The statistics rows queued so far, as "type method" or "type step".
    static std::vector<std::string> rows() {
        std::vector<std::string> out;
        // Rows without a method, such as the loading and funnel steps, are named by their
        // parameter instead.
        for (const auto& r : Statistic::queue())
            out.push_back(r.type + " " + (r.method.empty() ? r.param.toString() : r.method));
        return out;
    }
};

TEST_F(FrameworkActivityTest, TheBackgroundMutesAndTheReturnRestoresTheVolume) {
    SoundManager::setVolumeLevel(0.7);
    stage->deactivate();
    EXPECT_FALSE(Framework::appIsActive());
    EXPECT_FALSE(TransportLinks::isAppActive());
    EXPECT_DOUBLE_EQ(SoundManager::volumeLevel(), 0);
    EXPECT_DOUBLE_EQ(Settings::getSetting("soundLevel").toNumber(), 0);
    stage->activate();
    EXPECT_TRUE(Framework::appIsActive());
    EXPECT_TRUE(TransportLinks::isAppActive());
    EXPECT_DOUBLE_EQ(SoundManager::volumeLevel(), 0.7);
    // The setting holds percent while the manager holds a fraction: 0.7 becomes 70. The level from
    // before the mute has to be remembered, since both values read 0 in the background.
    EXPECT_DOUBLE_EQ(Settings::getSetting("soundLevel").toNumber(), 70);
}

// A window that loses the player (the desktop's background) writes the own
// player's change the 5 s save has not written yet.
TEST_F(FrameworkActivityTest, TheBackgroundWritesThePlayersLastChangeAtOnce) {
    DeviceSettingsManager::init();
    FwUser& user = FwUser::own();
    user.initUserVO("");
    user.setCredits(4321);
    const std::string file = DeviceSettingsManager::pathOf("user.vo");
    ASSERT_FALSE(rt::Storage::exists(file));  // the chain's next turn is 5 s away
    stage->deactivate();
    auto bytes = rt::Storage::readFile(file);
    ASSERT_TRUE(bytes);
    std::string error;
    auto saved = AmfFileCodec::decode(*bytes, error);
    ASSERT_TRUE(saved) << error;
    // Each saved field is wrapped in an object, so the number sits under "value".
    EXPECT_EQ(saved->get("credits").get("value").toNumber(), 4321);
}

TEST_F(FrameworkActivityTest, EveryReturnChecksTheVersionOnceTheAppIsReady) {
    int checks = 0;
    Framework::addEventListener(FwEventType::VERSION_SUITABLE, [&](const FwEvent&) { ++checks; });
    stage->deactivate();
    stage->activate();
    // The first return happens before applicationIsReady is set and must not count; the two
    // returns in the loop then give exactly 2.
    EXPECT_EQ(checks, 0);
    Framework::applicationIsReady = true;
    for (int i = 0; i < 2; ++i) {
        stage->deactivate();
        stage->activate();
    }
    EXPECT_EQ(checks, 2);
}

TEST_F(FrameworkActivityTest, TheFirstPressOfTheRunIsReportedOnce) {
    // The attribution service starts only with its key.
    rt::Storage::writeFileAtomic(dir.file("deployment.json"), R"({"APPSFLYER_DEVELOPER_KEY": "af-key"})");
    // The path must point at the file before initSettings runs, or the key would not be among the
    // settings when the first press comes.
    DeploymentSettings::setPath(dir.file("deployment.json"));
    SettingsMobile::initSettings(MobileSettingsData::mobileSettings(), MobileSettingsData::developerSettings());
    stage->mouseDown(10, 10, false);
    stage->mouseDown(20, 20, false);
    // The second press adds neither a row nor an attribution event. The last argument of mouseDown
    // tells whether the press hit the vector layer, which makes no difference here.
    EXPECT_EQ(rows(), std::vector<std::string>{"loading 90"});
    const auto& sent = rt::NativeServices::desktopAttribution()->events();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, "af_first_click");
}

TEST_F(FrameworkActivityTest, APressOnTheVectorLayerSetsTheFlagFor10Ms) {
    stage->mouseDown(10, 10, true);
    EXPECT_TRUE(Framework::displayListClicked);
    run.advance(9);
    EXPECT_TRUE(Framework::displayListClicked);
    // The flag is still up at 9 ms and already down at exactly 10 ms. The press after it, off the
    // vector layer, leaves it down.
    run.advance(1);
    EXPECT_FALSE(Framework::displayListClicked);
    stage->mouseDown(10, 10, false);
    EXPECT_FALSE(Framework::displayListClicked);
}

TEST_F(FrameworkActivityTest, IdleTimersEndTheSessionAndMarkTheFunnelThenAPressStartsItAgain) {
    // The hub exists with a server to post to; the gate stays closed, so the
    // rows that need the network wait in the queue.
    Settings::setSetting("STATISTIC_CID", "cid");
    Settings::setSetting("STATISTIC_SALT", "salt");
    Settings::setSetting("STATISTIC_SERVER_API", "http://127.0.0.1:1/stat");
    Statistic::getInstance();
    stage->mouseDown(1, 1, false);
    run.advance(1000);  // the phone's loading row drains without a request
    EXPECT_TRUE(rows().empty());
    // 1000 + 598999 = 599999 ms since the press, one short of ten minutes. The next single
    // millisecond ends the session.
    run.advance(598999);
    EXPECT_TRUE(rows().empty());
    run.advance(1);
    EXPECT_EQ(rows(), std::vector<std::string>{"send user.endSession"});
    EXPECT_FALSE(Statistic::pingRunning());
    EXPECT_TRUE(Statistic::isSendingEndSession());
    // This brings the quiet time to 600000 + 1200001 = 1800001 ms, just over thirty minutes, and
    // the funnel row has been added by then.
    run.advance(1200001);
    EXPECT_EQ(rows(), (std::vector<std::string>{"send user.endSession", "funnel 250"}));
    run.advance(3600000);
    EXPECT_EQ(rows().size(), 2u);  // once per quiet period

    stage->mouseDown(1, 1, false);
    EXPECT_EQ(rows(), (std::vector<std::string>{"send user.endSession", "funnel 250", "send user.session"}));
    EXPECT_FALSE(Statistic::isSendingEndSession());
    EXPECT_TRUE(Statistic::initialDataSended());
    EXPECT_TRUE(Statistic::pingRunning());
    // A press within the ten minutes only restarts the timers.
    run.advance(500000);
    // Each stretch of 500000 ms is shorter than the ten-minute limit, but the two together are
    // longer. Without the restart by this press the session would have ended, and the row count
    // below would not hold.
    stage->mouseDown(1, 1, false);
    run.advance(500000);
    size_t pings = 0;
    for (const auto& r : rows()) pings += r == "send user.ping";
    // Sixteen pings in 1000000 ms fit one a minute: the sixteenth is due at 960000 ms.
    EXPECT_EQ(pings, 16u);
    EXPECT_EQ(rows().size(), 3u + pings);
    // 500000 + 100001 = 600001 ms since the last press, so the session ends again.
    run.advance(100001);
    EXPECT_EQ(rows().back(), "send user.endSession");
}

TEST_F(FrameworkActivityTest, UncaughtErrorsBecomeReportsUntilAStoppingId) {
    auto queued = [] { return Exception::QUEUE().size(); };
    // Error 1502 is dropped without a report, and listening goes on, as the next report shows.
    rt::UncaughtError ignored{rt::UncaughtError::Kind::Error, 1502, "Error #1502", "stack"};
    rt::UncaughtErrors::report(ignored);
    EXPECT_EQ(queued(), 0u);

    rt::UncaughtError plain{rt::UncaughtError::Kind::Other, 0, "a thrown text", ""};
    rt::UncaughtErrors::report(plain);
    ASSERT_EQ(queued(), 1u);
    EXPECT_EQ(Exception::QUEUE().back().get("type").toString(), "uncaught");
    EXPECT_EQ(Exception::QUEUE().back().get("definition").toString(), "a thrown text");

    // The stopping error is itself still queued; only errors after it find no listener. Its report
    // carries the stack, not the shorter message.
    rt::UncaughtError stopping{rt::UncaughtError::Kind::Error, 2006, "Error #2006: index", "Error #2006\n\tat f"};
    rt::UncaughtErrors::report(stopping);
    ASSERT_EQ(queued(), 2u);
    EXPECT_EQ(Exception::QUEUE().back().get("e").toString(), "Error #2006\n\tat f");  // the stack
    EXPECT_FALSE(rt::UncaughtErrors::report(plain));                                  // nobody listens any more
    EXPECT_EQ(queued(), 2u);
}

TEST(FrameworkRuntimeVersion, ComparesFromTheLeftOverTheShorterList) {
    struct Case {
        const char* version;
        bool atLeast113;
    };
    // The first part that differs decides: 32 > 11 passes although 0 < 3, and 10 < 11 fails
    // although the 3s match. For 11,3,300,257 both wanted parts are equal and the rest is not
    // looked at, which counts as enough.
    const Case cases[] = {
        {"AND 32,0,0,100", true},
        {"AND 11,3,300,257", true},
        {"AND 11,2,202,235", false},
        {"AND 10,3,183,90", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        rt::Capabilities::info().version = c.version;
        EXPECT_EQ(Framework::checkRunningVersion({11, 3}), c.atLeast113);
    }
    rt::Capabilities::info().version = "AND 32,0,0,100";
    EXPECT_EQ(Framework::getRunningRuntimeVersion(), "32,0,0,100");
    EXPECT_EQ(Framework::getRunningRuntimeVersionParts(), (std::vector<std::string>{"32", "0", "0", "100"}));
    // No fixture resets the core state here, so the changed version would otherwise leak into
    // later tests.
    rt::Capabilities::reset();
}

}  // namespace
