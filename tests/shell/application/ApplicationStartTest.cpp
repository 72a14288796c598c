#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <string>
#include <vector>

#include "FWapplication.h"
#include "GameFacade.h"
#include "StartFixture.h"
#include "controller/common/AchievementsManagerSlots.h"
#include "engine/classes/Locale.h"
#include "engine/managers/PopupManager.h"
#include "engine/managers/assetsloader/SourcesManager.h"
#include "engine/transport/HttpLogger.h"
#include "engine/user/FwUser.h"
#include "model/common/ResourcesConfig.h"
#include "model/game/slots/Game.h"
#include "model/game/slots/GameModel.h"
#include "model/game/slots/model/DataContainerType.h"
#include "model/game/slots/model/data/base/DataContainer.h"
#include "model/game/slots/model/data/dicts/base/DataConfig.h"
#include "rt/platform/Capabilities.h"
#include "support/ApplicationJournal.h"
#include "view/gui/lobby/Lobby.h"
#include "view/popups/common/CongratulationDialog.h"
#include "view/popups/common/EpisodeCompleteDialog.h"
#include "view/popups/common/GotCollectionDialog.h"
#include "view/popups/common/WelcomeDialog.h"
#include "view/popups/common/leaderboard/LeaderBoard.h"
#include "view/popups/common/leaderboard/LeaderboardInfoDialog.h"
#include "view/popups/common/leaderboard/LeaguesInfoDialog.h"
#include "view/popups/common/leaderboard/TopBingos.h"
#include "view/popups/common/leaderboard/TopNations.h"
#include "view/popups/common/profile/ProfileCollectionPuzzle.h"
#include "view/popups/common/profile/ProfilePageCollection.h"
#include "view/popups/system/DoubleReloadDialog.h"
#include "view/popups/system/SetupFlagConfirmDialog.h"
#include "view/tutorial/Tutorial.h"

namespace {

using ApplicationStartTest = StartFixture;

// The product's stages after the boot: framework 45, settings 50, services
// 70, profile 75, packs 85..90, the lobby's dialogs up to 99, ready 100.
TEST_F(ApplicationStartTest, AnOfflineFirstStartReachesTheReadyLobbyInTheStagesOrder) {
    startToReady(false);
    pass(500);
    EXPECT_EQ(count(FwEventType::APP_LOAD_AND_READY), 1u);
    EXPECT_TRUE(Framework::applicationIsReady);
    std::vector<int> s = stages();
    ASSERT_GE(s.size(), 7u) << shownText();
    EXPECT_EQ(std::vector<int>(s.begin(), s.begin() + 5), (std::vector<int>{45, 50, 70, 75, 85}));
    EXPECT_EQ(s.back(), 100);
    // The packs' progress up to 90, the lobby's dialogs above it up to 99, never backwards.
    auto packsDone = std::find(s.begin(), s.end(), 90);
    ASSERT_NE(packsDone, s.end()) << shownText();
    for (auto it = s.begin() + 5; it != packsDone; ++it) EXPECT_GT(*it, 85) << shownText();
    for (auto it = packsDone + 1; it + 1 != s.end(); ++it) EXPECT_TRUE(*it > 90 && *it <= 99) << shownText();
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end())) << shownText();
    // Every start pack came from the application.
    for (const auto& pack : ResourcesConfig::resourcesForLoading())
        EXPECT_TRUE(SourcesManager::getInstance().isPackLoaded(pack.name, pack.version)) << pack.name;
    EXPECT_TRUE(Lobby::getInstance()->isVisible());
    EXPECT_TRUE(Lobby::getInstance()->dialogsInitialiazed);
    EXPECT_EQ(requests("getUserData"), 0u);  // offline: no record asked for
}

// Offline no profile answer can come, so the start does not wait out the profile's fall-back.
TEST_F(ApplicationStartTest, AnOfflineStartGoesOnPastTheProfileWithoutWaitingForItsFallBack) {
    boot(false);
    startApplication();
    const double started = run->now();
    ASSERT_TRUE(runUntil([this] { return std::find(shown.begin(), shown.end(), 75) != shown.end(); })) << shownText();
    EXPECT_LT(run->now() - started, FWapplication::LOAD_INFO_TIMEOUT_MS / 2);
}

TEST_F(ApplicationStartTest, AnOnlineStartAsksForTheRecordAndRefreshesItThroughTheBroker) {
    startToReady(true);
    pass(500);
    EXPECT_EQ(count(FwEventType::APP_LOAD_AND_READY), 1u);
    EXPECT_EQ(requests("getGameData"), 1u);
    EXPECT_EQ(requests("getUserData"), 1u);
    EXPECT_EQ(FwUser::own().credits(), 25000);
    EXPECT_EQ(stages().front(), 45);
    EXPECT_EQ(stages().back(), 100);
    // The first refresh goes to the player's broker on the setup server (its host and port).
    auto refreshes = [this] { return server.received("/broker1/updateUserData"); };
    ASSERT_TRUE(runUntil([&] { return !refreshes().empty(); }));
    EXPECT_EQ(refreshes().front().param("setUdid"), "1");
}

// The achievements, the typed broker answers and the bingo halls are built
// and stay unused: no achievement action, every answer container at its
// defaults, no hall registered.
TEST_F(ApplicationStartTest, AnOnlineStartLeavesTheDormantPartsUnused) {
    startToReady(true);
    pass(500);
    ASSERT_NE(GameFacade::achievementsManager(), nullptr);
    ASSERT_NE(GameFacade::parser(), nullptr);
    EXPECT_TRUE(api->calls("game", "getNewAchievements").empty());
    EXPECT_TRUE(api->calls("game", "getAwardForAchievements").empty());
    for (const char* action : {"buyCollectionItemByCoins", "exchangeCollection"})
        EXPECT_TRUE(api->calls("game", action).empty()) << action;
    EXPECT_TRUE(PopupManager::check(ProfileCollectionPuzzle::QUALIFIED_NAME)) << "the album is registered";
    for (const UIContainer* album : {static_cast<UIContainer*>(ProfileCollectionPuzzle::getInstance().get()),
                                     static_cast<UIContainer*>(EpisodeCompleteDialog::getInstance().get()),
                                     static_cast<UIContainer*>(GotCollectionDialog::getInstance().get()),
                                     static_cast<UIContainer*>(ProfilePageCollection::getInstance().get())})
        EXPECT_FALSE(album->isVisible()) << album->INSTANCE_NAME;
    for (int id = 0; id < static_cast<int>(DataContainerType::size()); ++id) {
        const DataContainerType* type = DataContainerType::getType(id);
        for (int f = 0; f < static_cast<int>(type->config().size()); ++f)
            EXPECT_TRUE(type->container().slot(f).strictEquals(type->config().getType(f)->defaultValue))
                << type->key() << " " << type->config().getType(f)->name;
    }
    EXPECT_EQ(Game::halls(), nullptr);
    ASSERT_NE(GameFacade::model()->currentHallData, nullptr);
    EXPECT_EQ(GameFacade::model()->currentHallData->id(), -1);
    // The leaderboards and the congratulation are made and registered, and nothing opens them.
    for (const char* name :
         {LeaderBoard::QUALIFIED_NAME, TopBingos::QUALIFIED_NAME, TopNations::QUALIFIED_NAME,
          LeaguesInfoDialog::QUALIFIED_NAME, FriendsInfoDialog::QUALIFIED_NAME, CountryInfoDialog::QUALIFIED_NAME,
          WorldInfoDialog::QUALIFIED_NAME, NationsInfoDialog::QUALIFIED_NAME, SetupFlagConfirmDialog::QUALIFIED_NAME,
          CongratulationDialog::QUALIFIED_NAME}) {
        EXPECT_TRUE(PopupManager::check(name)) << name;
        auto popup = PopupManager::getPopup(name);
        EXPECT_TRUE(popup && !popup->isVisible()) << name;
    }
    EXPECT_TRUE(api->calls("game", "getLeaderboardsPrizeInfo").empty());
}

// The guided first visit stays off: nothing asks for it, scene 4 is never
// entered, the tutorial is never made and no state of it is saved.
TEST_F(ApplicationStartTest, AStartNeverStartsTheTutorial) {
    auto seen = std::make_shared<std::vector<std::string>>();
    Framework::addEventListener(FwEventType::SHOW_TUTORIAL, [seen](const FwEvent&) { seen->push_back("ask"); });
    Framework::addEventListener(FwEventType::SCENE_CHANGED, [seen](const FwEvent& e) {
        seen->push_back("scene " + std::to_string(e.data["currentSceneIndex"].toInt()));
    });
    startToReady(true);
    pass(3000);
    EXPECT_EQ(*seen, std::vector<std::string>{"scene 0"});
    EXPECT_FALSE(Settings::TUTORIAL_ENABLED());
    EXPECT_FALSE(FwUser::own().tutorialNeedToShow());
    EXPECT_FALSE(Framework::user().get("tutorialRunning").toBool());
    EXPECT_FALSE(UIContainer::instances().count(Tutorial::QUALIFIED_NAME));
    EXPECT_TRUE(api->calls("game", "saveTutorialState").empty());
}

TEST_F(ApplicationStartTest, AnUnregisteredOfflinePlayerIsRegisteredSoonAfterGoingOnline) {
    startToReady(false);
    ASSERT_FALSE(Framework::userRegistered);
    EXPECT_TRUE(app->registrationRetryPending());
    pass(12000);
    EXPECT_EQ(requests("getUserData"), 0u);  // still offline: nothing sent
    goOnline();
    EXPECT_TRUE(runUntil([this] { return requests("getUserData") > 0; }, FWapplication::REGISTER_RETRY_MS + 100));
    EXPECT_TRUE(runUntil([] { return Framework::userRegistered; }));
    pass(11000);
    EXPECT_EQ(requests("getUserData"), 1u);  // registered: the retry stops
    EXPECT_FALSE(app->registrationRetryPending());
}

TEST_F(ApplicationStartTest, ARegisteredPlayerOfflineArmsNoRetry) {
    boot(false);
    Framework::userRegistered = true;
    startApplication();
    ASSERT_TRUE(runUntil([this] { return ready(); }));
    EXPECT_FALSE(app->registrationRetryPending());
}

TEST_F(ApplicationStartTest, ANewPlayerSeesTheWelcomeDialogAndPromotionsWaitForIt) {
    api->answer("setup", "getUserData",
                R"({"account":{"credits":5000,"coins":40,"rating":0,"level":1,"brokerId":1,"is_registr":1}})");
    startToReady(true);
    EXPECT_TRUE(FwUser::own().get("registration").toBool());
    EXPECT_FALSE(noted("promotions.initPromos"));
    EXPECT_EQ(PopupManager::queue().front(), WelcomeDialog::QUALIFIED_NAME);
}

TEST_F(ApplicationStartTest, AReturningPlayerGetsThePromotionsAtTheReadyState) {
    startToReady(true);
    EXPECT_TRUE(noted("promotions.initPromos"));
    for (const auto& q : PopupManager::queue()) EXPECT_NE(q, WelcomeDialog::QUALIFIED_NAME);
}

TEST_F(ApplicationStartTest, OnAnAndroidPhoneTheReadyStateWaitsForTheNewGpuContext) {
    boot(false);
    startApplication();
    ASSERT_TRUE(runUntil([this] { return count(FwEventType::DIALOGS_INITIALIZED) > 0; }));
    EXPECT_FALSE(ready());
    EXPECT_NE(shown.back(), 100);
    ASSERT_TRUE(runUntil([this] { return ready(); }, 500));
    EXPECT_EQ(shown.back(), 100);
    EXPECT_GT(logged("debug sscene:: "), 0u);
}

// On a full device the start packs cannot be kept: the box says storage is
// full, in the player's language; each error line names what failed; the
// retry goes on once space is free.
TEST_F(ApplicationStartTest, OnAFullDeviceTheStartSaysStorageIsFullAndGoesOnOnceSpaceIsFree) {
    boot(false);
    rt::Storage::setWriteFault(ENOSPC);
    Debug::reset();
    startApplication();
    ASSERT_TRUE(runUntil([] { return !testsupport::ApplicationJournal::boxes().empty(); }));
    EXPECT_EQ(testsupport::ApplicationJournal::boxes().back().text, "not_enough_free_space");
    EXPECT_EQ(shown.back(), 90);
    Settings::setSetting("LANGUAGE", "de");
    EXPECT_EQ(Locale::T("not_enough_free_space"),
              "Der Gerätespeicher ist voll. Gib Speicherplatz frei und versuche es dann erneut.");
    const std::string log = Debug::getAllLog();
    EXPECT_NE(log.find("cannot be kept in the device cache: the device storage is full"), std::string::npos) << log;
    EXPECT_NE(log.find("FWapplication::onResourcesLoaded - the start packs cannot be kept: the device storage is full"),
              std::string::npos);
    EXPECT_NE(log.find("cannot write \"" + dir.path()), std::string::npos);
    EXPECT_NE(log.find("No space left on device"), std::string::npos);
    // Every error line says something.
    for (size_t at = log.find("[ERROR]"); at != std::string::npos; at = log.find("[ERROR]", at + 1)) {
        size_t text = log.find(">> ", at);
        ASSERT_NE(text, std::string::npos);
        EXPECT_NE(log[text + 3], '\n') << log.substr(at, 200);
    }
    Settings::setSetting("LANGUAGE", "en");
    rt::Storage::setWriteFault(0);
    auto press = testsupport::ApplicationJournal::boxes().back().first;
    testsupport::ApplicationJournal::boxes().clear();
    press();
    ASSERT_TRUE(runUntil([this] { return ready(); }));
    EXPECT_TRUE(testsupport::ApplicationJournal::boxes().empty());
}

TEST_F(ApplicationStartTest, AFailedStartPackOffersARetryThatLoadsItAgain) {
    // The installed content without one pack.
    TempDir install;
    std::filesystem::copy(testsupport::contentDir(), install.path(), std::filesystem::copy_options::recursive);
    const std::string missing = install.path() + "/" + SourcesManager::packPath("Wheel", 1);
    const std::string keep = dir.file("Wheel.pack");
    std::filesystem::rename(missing, keep);
    rt::Storage::setInstallDir(install.path());
    boot(false);
    startApplication();
    ASSERT_TRUE(runUntil([] { return !testsupport::ApplicationJournal::boxes().empty(); }));
    EXPECT_EQ(testsupport::ApplicationJournal::boxes().back().text, "failedToLoadData");
    EXPECT_FALSE(ready());
    EXPECT_EQ(shown.back(), 90);
    // Put back, then the box's button.
    std::filesystem::rename(keep, missing);
    auto press = testsupport::ApplicationJournal::boxes().back().first;
    testsupport::ApplicationJournal::boxes().clear();
    shown.clear();
    press();
    ASSERT_TRUE(runUntil([this] { return ready(); }));
    EXPECT_EQ(shown.front(), 85);
    EXPECT_TRUE(testsupport::ApplicationJournal::boxes().empty());
}

TEST_F(ApplicationStartTest, AFatalUserRecordAnswerOffersTryAgainOrPlayOffline) {
    api->fault("setup", "getUserData", testserver::Fault{testserver::Fault::Kind::Fail, 0, 500, -1});
    boot(true);
    startApplication();
    ASSERT_TRUE(runUntil([] { return !testsupport::ApplicationJournal::boxes().empty(); }));
    EXPECT_EQ(testsupport::ApplicationJournal::boxes().back().text, "connection_problem");
    EXPECT_FALSE(ready());
    // Try again: one more round of requests, another box.
    size_t before = requests("getUserData");
    auto retry = testsupport::ApplicationJournal::boxes().back().first;
    testsupport::ApplicationJournal::boxes().clear();
    retry();
    ASSERT_TRUE(runUntil([] { return !testsupport::ApplicationJournal::boxes().empty(); }));
    EXPECT_GT(requests("getUserData"), before);
    // Play offline: the start goes on with the saved player.
    testsupport::ApplicationJournal::boxes().back().second();
    ASSERT_TRUE(runUntil([this] { return ready(); }));
    EXPECT_EQ(count(FwEventType::APP_LOAD_AND_READY), 1u);
}

TEST_F(ApplicationStartTest, AFatalSettingsAnswerCanPlayOnTheStoredCopy) {
    api->fault("setup", "getGameData", testserver::Fault{testserver::Fault::Kind::Fail, 0, 500, -1});
    boot(true);
    startApplication();
    ASSERT_TRUE(runUntil([] { return !testsupport::ApplicationJournal::boxes().empty(); }));
    EXPECT_EQ(testsupport::ApplicationJournal::boxes().back().text, "connection_problem");
    testsupport::ApplicationJournal::boxes().back().second();
    ASSERT_TRUE(runUntil([this] { return ready(); }));
    // The start waited for no record; the new player is still registered in the background.
    EXPECT_TRUE(runUntil([] { return Framework::userRegistered; }));
}

// The double-login dialog's button takes the session back: the player's
// broker is asked for the user data with the take-over flag, and once they
// arrive the lobby resumes the round the player holds cards in.
TEST_F(ApplicationStartTest, TheDoubleLoginButtonTakesTheSessionBackAndResumesAHeldRound) {
    startToReady(true);
    pass(500);
    GameModel& model = *GameFacade::model();
    model.cards = rt::Value::object({{"4", 1}});
    model.currentRoomData = rt::Value::object({{"roomId", 7}});
    ASSERT_EQ(model.roomId, -1);
    const size_t before = server.received("/broker1/getUserData").size();
    auto dialog = DoubleReloadDialog::getInstance();
    dialog->showMessage();
    pass(100);
    dialog->press();
    EXPECT_FALSE(dialog->isVisible());
    auto asked = [&] { return server.received("/broker1/getUserData"); };
    ASSERT_TRUE(runUntil([&] { return asked().size() > before; }));
    EXPECT_EQ(asked().back().param("setUdid"), "1");
    // The lobby's play of the current room: its id goes into the model.
    ASSERT_TRUE(runUntil([&] { return model.roomId == 7; }));
}

}  // namespace
