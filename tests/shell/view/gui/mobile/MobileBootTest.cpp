/*
 * Runs the mobile start-up from the stage to the connect screen or the application hook, against
 * setup servers on loopback or addresses where nothing answers. Each test prepares the servers and
 * the stored settings first, then calls start(), which puts the boot on the stage, and steps the
 * clock until the boot reaches the step it waits for. The results are read from the boot's step,
 * the usage events, the log, the stored device settings and the number of requests a server
 * received. restart() imitates a second launch by clearing the program's state while the storage
 * folder stays.
 */
#include <gtest/gtest.h>

#include "SocialNetwork.h"
#include "engine/data/DeviceSettingsManager.h"
#include "engine/setup/SetupApi.h"
#include "engine/user/User.h"
#include "mobile_boot.h"
#include "model/common/Settings.h"
#include "model/common/SettingsMobile.h"
#include "rt/core/Json.h"
#include "rt/io/Storage.h"
#include "rt/platform/Capabilities.h"
#include "rt/platform/DesktopSocialSdk.h"
#include "rt/platform/NativeServices.h"
#include "slots_mobile.h"
#include "testserver/GameApiServer.h"
#include "testserver/SetupServer.h"
#include "testserver/TestServer.h"
#include "view/gui/mobile/BootFixture.h"
#include "view/gui/mobile/MobileArt.h"
#include "view/gui/mobile/MobileMessage.h"
#include "view/gui/mobile/MobilePopups.h"
#include "view/gui/mobile/MobilePreConnectToFacebook.h"
#include "view/gui/mobile/MobilePreloader.h"
#include "wiring/BootWiring.h"

namespace {

using Step = mobile_boot::Step;

// One setup server on loopback: the game API's setup endpoint and the connectivity check.
struct SetupHost {
    // The server is declared first because the API is built on it and the setup part on the API.
    // Members are destroyed in reverse order, so each goes before the one it refers to.
    testserver::TestServer server;
    std::unique_ptr<testserver::GameApiServer> api;
    std::unique_ptr<testserver::SetupServer> setup;
    bool start() {
        // The two parts are built once the server runs, so start() must have succeeded before any
        // other method here is called, since they use the API pointer unchecked.
        if (!server.start()) return false;
        api = std::make_unique<testserver::GameApiServer>(server);
        setup = std::make_unique<testserver::SetupServer>(*api);
        return true;
    }
    std::string url() const { return api->baseUrl(); }
    size_t authorisations() const { return api->calls("setup", "loadUserAuthData").size(); }
    // The authorisation answer with these version limits.
    void limits(const std::string& minimum, const std::string& released, const std::string& allowed) {
        // The answer starts from the fixture file, which must exist because the read is
        // dereferenced directly. Just the version limits are replaced, so the rest stays a
        // complete authorisation. A later call puts new limits in place for the next request.
        rt::Value answer = rt::json::parse(*rt::Storage::readText(testserver::GameApiServer::defaultFixturesDir() +
                                                                  "/setup/loadUserAuthData.json"))
                               .value;
        answer["INITIAL_SETTINGS"].set(
            "VERSIONS_INFO",
            rt::Value::object(
                {{"minimum", minimum}, {"released", released}, {"allowed", allowed}, {"vendor", "android"}}));
        api->answer("setup", "loadUserAuthData", rt::json::stringify(answer));
    }
};

class MobileBootTest : public BootFixture {
protected:
    void TearDown() override {
        // The boot is released while the fixture's stage and services still exist, and before the
        // base class takes them down.
        boot.reset();
        BootFixture::TearDown();
    }
    // The product entry on the stage, with the framework's preloader wired as
    // the program wires it and the application object's hook recording the identity.
    void start() {
        BootWiring::boot();
        // The hook replaces the creation of the real application, so a run ends in a count and the
        // identity that was set by then. It captures the fixture, and it is in place before the
        // boot is added to the stage.
        mobile_boot::createApplication = [this] {
            ++applications;
            externalIdAtApplication = Framework::user().get("externalID").toString();
        };
        boot = std::make_shared<slots_mobile>();
        list->addChild(boot);
    }
    // Everything of the run is gone but the storage folder; the device is the same.
    void restart() {
        // The boot goes before the static state it was using is cleared. The storage root is then
        // pointed at the same folder again, which is how the stored language and guest id survive.
        // The applications counter is not reset here.
        boot.reset();
        HttpChecker::reset();
        rt::StaticState::resetAll();
        resetCoreState();
        EventDispatcherFW::reset();
        dir.useAsStorageRoot();
        install("Test Slots", kKeys);
        prepare();
    }
    bool reaches(Step step, bool waitForNetwork = true) {
        // The wait gives up after 30000 ms of stepping and returns false. Tests that hold back a
        // server's answer on purpose pass false for waitForNetwork.
        return stepUntil([&] { return boot->step() == step; }, 30000, waitForNetwork);
    }
    void pressGuest() {
        // The press lands 20 units inside the corner of the guest button, converted from the
        // layout's coordinates to the screen's.
        press(screenX(MobilePreConnectToFacebook::GUEST.x + 20), screenY(MobilePreConnectToFacebook::GUEST.y + 20));
    }
    static std::string offline() {
        return "http://127.0.0.1:" + std::to_string(testserver::TestServer::deadPort()) + "/";
    }

    std::shared_ptr<mobile_boot> boot;
    int applications = 0;
    std::string externalIdAtApplication;
};

TEST_F(MobileBootTest, AFirstAndALaterStartReportTheirUsageEventsInOrder) {
    setupServers(offline(), offline());
    start();
    ASSERT_TRUE(reaches(Step::ConnectScreen)) << mobile_boot::stepName(boot->step());
    // "languageNonAuto" appears because no language is stored yet. This run stores "en", so the
    // second start below must give the same list without that event.
    EXPECT_EQ(usage, (std::vector<std::string>{"onAddedToStage", "languageNonAuto", "getGameDataFirstDo",
                                               "getGameDataFirstDone", "startNetwork", "preConnectToFacebookShowed"}));
    EXPECT_EQ(DeviceSettingsManager::getSetting("lang"), "en");
    EXPECT_EQ(Settings::LANGUAGE(), "en");
    EXPECT_TRUE(MobilePreloader::getInstance()->stage());
    EXPECT_FALSE(MobilePreloader::getInstance()->progressVisible());
    EXPECT_EQ(applications, 0) << "the phone waits for the player's choice";

    pressGuest();
    ASSERT_TRUE(stepUntil([&] { return applications == 1; }));
    EXPECT_EQ(usage.back(), "preloaderConnectToGST");
    // The guest id is read back from the device settings and must be the one the application was
    // started with. Its last four characters, "|gst", mark the network.
    const std::string guest = DeviceSettingsManager::getSetting("externalIDGuest");
    EXPECT_EQ(externalIdAtApplication, guest);
    EXPECT_EQ(guest.substr(guest.size() - 4), "|gst");
    EXPECT_EQ(Settings::USER_AUTH_DATA["network"].toString(), "gst");
    EXPECT_TRUE(MobilePreloader::getInstance()->progressVisible());
    EXPECT_EQ(MobilePreloader::getInstance()->shownText(), "30%");
    EXPECT_EQ(boot->parent(), nullptr) << "the boot takes itself off the stage";

    restart();
    setupServers(offline(), offline());
    start();
    ASSERT_TRUE(reaches(Step::ConnectScreen));
    EXPECT_EQ(usage, (std::vector<std::string>{"onAddedToStage", "getGameDataFirstDo", "getGameDataFirstDone",
                                               "startNetwork", "preConnectToFacebookShowed"}))
        << "the stored language needs no selector";
}

TEST_F(MobileBootTest, AnUnusableStoredLanguageBecomesEnglish) {
    for (const char* stored : {"ru", "jp", "xx"}) {
        SCOPED_TRACE(stored);
        // Each pass begins as a new launch. The language is stored after the restart and before
        // the start, so the boot reads the bad value just as an earlier run would have left it.
        restart();
        DeviceSettingsManager::setSetting("lang", stored);
        setupServers(offline(), offline());
        start();
        ASSERT_TRUE(reaches(Step::ConnectScreen));
        EXPECT_EQ(DeviceSettingsManager::getSetting("lang"), "en");
        EXPECT_EQ(Settings::LANGUAGE(), "en");
    }
}

TEST_F(MobileBootTest, NoConnectivityStatusWithinTheWaitIsAnOfflineStart) {
    SetupHost host;
    ASSERT_TRUE(host.start());
    // The connectivity answer is held back for 60000 ms, so it is the boot's own waiting limit
    // that ends the step.
    host.server.fault("/mmr.php", {testserver::Fault::Kind::Delay, 60000, 500, -1});
    setupServers(host.url(), host.url());
    start();
    ASSERT_TRUE(reaches(Step::WaitingForConnection, false));
    // The clock stops 100 ms short of the limit to show that the boot does not give up early, and
    // then gets at most another second to move on.
    run->advance(HttpChecker::WAIT_MS - 100);
    EXPECT_EQ(boot->step(), Step::WaitingForConnection);
    ASSERT_TRUE(stepUntil([&] { return boot->step() == Step::ConnectScreen; }, 1000, false));
    EXPECT_FALSE(HttpChecker::connectionAvailable());
    EXPECT_EQ(host.authorisations(), 0u) << "offline, the stored authorisation is used";
    EXPECT_EQ(logged("the connect screen is shown (offline)"), 1u);
}

TEST_F(MobileBootTest, TheReleaseServerRefusesTheVersionAndTheBetaServerAcceptsIt) {
    SetupHost release, beta;
    ASSERT_TRUE(release.start());
    ASSERT_TRUE(beta.start());
    // The refusal comes from the highest allowed version, 1.000.120, which lies below the one the
    // program reports. The beta host keeps its fixture limits and accepts it.
    release.limits("1.000.100", "1.000.110", "1.000.120");
    setupServers(release.url(), beta.url());
    start();
    ASSERT_TRUE(reaches(Step::ConnectScreen)) << mobile_boot::stepName(boot->step());
    EXPECT_EQ(logged("Version unsupported. Trying to load from BETA server [" + beta.url() + "]"), 1u);
    EXPECT_EQ(Settings::SERVER_FOR_INITIAL_DATA(), beta.url());
    EXPECT_EQ(release.authorisations(), 1u);
    EXPECT_EQ(beta.authorisations(), 1u);
    // One event for each server asked: the switch to the beta server repeats the request for the
    // game data.
    EXPECT_EQ(std::count(usage.begin(), usage.end(), "getGameDataFirstDo"), 2);
    EXPECT_TRUE(HttpChecker::connectionAvailable());
}

TEST_F(MobileBootTest, BothServersRefusingTheVersionOfferARetryInsteadOfADeadEnd) {
    SetupHost release, beta;
    ASSERT_TRUE(release.start());
    ASSERT_TRUE(beta.start());
    release.limits("1.000.100", "1.000.110", "1.000.120");
    beta.limits("1.000.100", "1.000.110", "1.000.120");
    setupServers(release.url(), beta.url());
    start();
    ASSERT_TRUE(reaches(Step::Stopped));
    EXPECT_EQ(logged("Version unsupported. You start version higher that allowed by server!"), 1u);
    ASSERT_TRUE(MobileMessage::isShown()) << "the silenced setup error leaves a retry on screen";
    EXPECT_EQ(MobileArt::clip(MobileMessage::okBox(), "message")->currentFrameLabel(), "connection_problem");

    // The release server takes the version now: the retry goes on from there.
    release.limits("1.000.100", "1.000.110", "1.000.200");
    MobileMessage::pressYes();
    ASSERT_TRUE(reaches(Step::ConnectScreen)) << mobile_boot::stepName(boot->step());
    EXPECT_EQ(release.authorisations(), 2u);
    EXPECT_EQ(Settings::SERVER_FOR_INITIAL_DATA(), release.url());
}

TEST_F(MobileBootTest, FiveFailedAuthorisationsOfferARetry) {
    SetupHost host;
    ASSERT_TRUE(host.start());
    // The fault covers exactly five requests. The boot uses them all up and stops, reporting one
    // failure event for the whole series, and the retry makes the sixth request, which is answered
    // normally.
    host.api->fault("setup", "loadUserAuthData", {testserver::Fault::Kind::Fail, 0, 500, 5});
    setupServers(host.url(), host.url());
    start();
    ASSERT_TRUE(reaches(Step::Stopped)) << mobile_boot::stepName(boot->step());
    EXPECT_EQ(host.authorisations(), 5u);
    EXPECT_EQ(std::count(usage.begin(), usage.end(), "onUserAuthorizationFailed"), 1);
    ASSERT_TRUE(MobileMessage::isShown());
    MobileMessage::pressYes();
    ASSERT_TRUE(reaches(Step::ConnectScreen)) << mobile_boot::stepName(boot->step());
    EXPECT_EQ(host.authorisations(), 6u);
}

TEST_F(MobileBootTest, AConnectedPlayerWhoseSocialIdNeverComesSeesTheConnectScreen) {
    SetupHost host;
    ASSERT_TRUE(host.start());
    // The authorisation record describes a player already connected through "fb", which sends the
    // boot to ask the device for the social id instead of going straight to the connect screen.
    rt::Value record = host.setup->authRecord();
    record.set("network", "fb");
    record.set("connected", "1");
    record.set("idExternal", "1234|fb");
    host.setup->setAuthRecord(record);
    setupServers(host.url(), host.url());
    // The device's social SDK takes the login and never answers.
    rt::NativeServices::desktopSocialSdk()->timeOut();
    start();
    ASSERT_TRUE(reaches(Step::GettingSocialId)) << mobile_boot::stepName(boot->step());
    EXPECT_EQ(Settings::NETWORK(), "fb");
    // The step must hold until 100 ms before the limit and end within the following second, so
    // both a missing and a too short wait are caught.
    run->advance(mobile_boot::SOCIAL_ID_WAIT_MS - 100);
    EXPECT_EQ(boot->step(), Step::GettingSocialId);
    ASSERT_TRUE(stepUntil([&] { return boot->step() == Step::ConnectScreen; }, 1000));
    EXPECT_EQ(logged("no social id within 10 s"), 1u);
}

TEST_F(MobileBootTest, ADeploymentsSetupServerWithoutItsLastSlashIsReachedOnline) {
    SetupHost host;
    ASSERT_TRUE(host.start());
    std::string bare = host.url();
    ASSERT_EQ(bare.back(), '/');
    bare.pop_back();
    // The device set-up reads the deployment's address itself.
    install("Test Slots", R"({"SETUP_SERVER": ")" + bare + R"("})");
    start();
    ASSERT_TRUE(reaches(Step::ConnectScreen)) << mobile_boot::stepName(boot->step());
    EXPECT_TRUE(HttpChecker::connectionAvailable());
    EXPECT_GE(host.server.hits("/mmr.php"), 1);
    EXPECT_EQ(host.authorisations(), 1u);
    EXPECT_EQ(Settings::SERVER_FOR_INITIAL_DATA(), host.url());
}

TEST_F(MobileBootTest, TheDesktopBuildTakesTheGuestChoiceAtOnce) {
    // The desktop is chosen before the start, since the boot decides by it. No button is pressed,
    // yet the guest event follows the connect screen's event and the application hook runs.
    rt::Capabilities::presentDesktop();
    setupServers(offline(), offline());
    start();
    ASSERT_TRUE(stepUntil([&] { return applications == 1; })) << mobile_boot::stepName(boot->step());
    EXPECT_TRUE(Settings::STANDALONE);
    EXPECT_EQ(usage, (std::vector<std::string>{"onAddedToStage", "getGameDataFirstDo", "getGameDataFirstDone",
                                               "startNetwork", "preConnectToFacebookShowed", "preloaderConnectToGST"}))
        << "a desktop's empty language is English without the selector";
    EXPECT_EQ(DeviceSettingsManager::getSetting("lang"), "en");
}

}  // namespace
