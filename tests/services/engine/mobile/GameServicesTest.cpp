/*
 * Checks how leaderboard and achievement ids turn into service codes and how rating changes and
 * screen requests travel through GameCenterManager to its provider and on to the desktop game
 * service. The manager picks the provider when it is first asked for, so the platform settings and
 * the service's abilities must be set before getInstance(). Calls that got through are read from
 * the native journal, and those that stopped earlier from the debug log.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Framework.h"
#include "engine/mobile/GameCenterManager.h"
#include "engine/mobile/GameCenterProviderAndroid.h"
#include "engine/mobile/MobileSetupGameCenter.h"
#include "engine/mobile/MobileSetupGameCenterAndroid.h"
#include "engine/user/FwUser.h"
#include "model/common/Settings.h"
#include "rt/platform/Capabilities.h"
#include "rt/platform/DesktopGameServices.h"
#include "support/MobileFixture.h"

namespace {

// The code the Android table holds for id 1, the rating board.
constexpr const char* kRatingCode = "CgkI0000000001EAIQAQ";

class GameServicesTest : public MobileFixture {
protected:
    static rt::DesktopGameServices& games() { return *rt::NativeServices::desktopGameServices(); }
    // Both the mobile flag and the manufacturer text are set, and this has to happen before the
    // manager is created.
    static void onAndroid() {
        Settings::MOBILE = true;
        rt::Capabilities::info().manufacturer = "Android Linux";
    }
    // Start-up and sign-in answer through later events and not inside the call, so a few rounds of
    // the loop are needed before their effects show.
    void settle() {
        for (int i = 0; i < 4; ++i) run->pump();
    }
    // The calls that reach the service's boards and screens.
    static std::vector<std::string> boardCalls() {
        std::vector<std::string> out;
        // Matches by part of the line and keeps the order. "show" covers both the leaderboard and
        // the achievements screen, while lines such as games.register are left out.
        for (const auto& line : journalOf("games"))
            if (line.find("submitScore") != std::string::npos || line.find("show") != std::string::npos ||
                line.find("unlock") != std::string::npos)
                out.push_back(line);
        return out;
    }
};

// Ids are handed out by counting up from 0, so their order is part of the contract: 17 entries
// have ids 0 to 16 and the next call gives 17. The Android table is closed after it is built and
// throws on a further request.
TEST_F(GameServicesTest, TheTableHandsOutIdsInOrderAndLocksOnAndroid) {
    MobileSetupGameCenter plain;
    EXPECT_EQ(plain.leaderboard_bingo, 0);
    EXPECT_EQ(plain.leaderboard_rating, 1);
    EXPECT_EQ(plain.achievement_two_in_a_row, 2);
    EXPECT_EQ(plain.achievement_master_collector_gold, 16);
    EXPECT_EQ(plain.size(), 17u);
    // The plain table stays open.
    EXPECT_EQ(plain.next(), 17);

    MobileSetupGameCenterAndroid android;
    try {
        android.next();
        // Reached only if next() returned normally.
        FAIL() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "GameCenterSetup, enumerator locked");
    }
    EXPECT_EQ(android.idOf("leaderboard_rating"), 1);
    // A name the table does not have gives nullopt, not an id or an exception.
    EXPECT_EQ(android.idOf("leaderboard_level"), std::nullopt);
}

// An id from 0 to 16 without a code and an id outside that range both give an empty code, but the
// warnings differ. 16 and 17 test the upper edge, 0 and -1 the lower one.
TEST_F(GameServicesTest, CodesByIdWithTheirWarnings) {
    struct Case {
        int id;
        std::string code;
        const char* warning;
    };
    const Case cases[] = {
        {1, kRatingCode, nullptr},
        {0, "", "GameCenterSetup::getCode index [0] is not set"},
        {16, "", "GameCenterSetup::getCode index [16] is not set"},
        {17, "", "GameCenterSetup::getCode index [17] is out of bounds"},
        {-1, "", "GameCenterSetup::getCode index [-1] is out of bounds"},
    };
    MobileSetupGameCenterAndroid table;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The log is counted per case, so lines of the previous id must go first.
        Debug::reset();
        EXPECT_EQ(table.getCode(c.id), c.code);
        // A null warning stands for a valid code, where nothing at all may be logged.
        if (c.warning)
            EXPECT_EQ(logged(c.warning), 1u);
        else
            EXPECT_EQ(logged("GameCenterSetup::getCode"), 0u);
    }
}

// Follows the whole path: start, silent sign-in, calls that pass, then sign-out. The service gets
// board and screen calls only while a player is signed in.
TEST_F(GameServicesTest, AndroidStartsSignsInSilentlyAndSubmitsOnlyTheRating) {
    onAndroid();
    // The player must be known to the service before the manager starts, because the silent
    // sign-in begins by itself.
    games().signInAs("g-42", "Ada");
    GameCenterManager& manager = GameCenterManager::getInstance();
    EXPECT_NE(dynamic_cast<GameCenterProviderAndroid*>(&manager.provider()), nullptr);
    EXPECT_TRUE(manager.provider().initialized());
    EXPECT_EQ(games().clientId(), "100000000001-tandrimo.apps.example");

    // Before the sign-in has answered, nothing reaches the service.
    FwUser::own().setRating(700);
    manager.showLeaderboard(MobileSetupGameCenter().leaderboard_rating);
    EXPECT_TRUE(boardCalls().empty());

    settle();
    EXPECT_EQ(logged("GameServices initialised"), 1u);
    EXPECT_EQ(logged("Starting sign in process (silently=true): started"), 1u);
    EXPECT_EQ(logged("Player signed in! : g-42[Ada]"), 1u);
    auto calls = journalOf("games");
    EXPECT_NE(std::find(calls.begin(), calls.end(), "games.register"), calls.end());

    FwUser::own().setRating(1500);
    FwUser::own().setLevel(12);
    manager.showLeaderboard(1);
    manager.publishAchievement(2);
    manager.showAchievements();
    // The exact list proves three things. The rating of 700 set before the sign-in is not sent
    // later, the level causes no submission, and an achievement with an empty code is still passed
    // on, so its line ends after the blank.
    EXPECT_EQ(boardCalls(), (std::vector<std::string>{"games.submitScore " + std::string(kRatingCode) + " 1500",
                                                      "games.showLeaderboard " + std::string(kRatingCode),
                                                      "games.unlockAchievement ", "games.showAchievements"}));

    // Signed out: the calls stop again.
    games().signOut();
    // The provider learns of the sign-out by event, so the rating below is changed only after the
    // loop has run.
    settle();
    EXPECT_EQ(logged("Player signed out!"), 1u);
    FwUser::own().setRating(1600);
    // Still the four calls from before, so 1600 was not submitted.
    EXPECT_EQ(boardCalls().size(), 4u);
}

// Two obstacles are tried: no game service at all, and a service that lacks the Google Play kind.
// In both the manager still has a provider object, but one without a setup table that ignores each
// request.
TEST_F(GameServicesTest, AnAndroidDeviceWithoutTheServiceKeepsAnUnstartedProvider) {
    struct Case {
        bool supported;
        std::set<rt::GameServicesService::Kind> kinds;
        const char* warning;
    };
    const Case cases[] = {
        {false, {rt::GameServicesService::Kind::GooglePlay}, "GameServices is not supported for current platform"},
        {true,
         {rt::GameServicesService::Kind::GameCenter},
         "GameCenterProviderAndroid is not supported on this platform"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.warning);
        GameCenterManager::reset();
        rt::NativeServices::reset();
        Debug::reset();
        onAndroid();
        games().setSupported(c.supported);
        games().setKinds(c.kinds);
        // A player is ready to sign in, so the silence below comes from the missing support and
        // not from a missing account.
        games().signInAs("g-42", "Ada");
        GameCenterManager& manager = GameCenterManager::getInstance();
        EXPECT_EQ(logged(c.warning), 1u);
        EXPECT_FALSE(manager.provider().initialized());
        EXPECT_EQ(manager.provider().setup(), nullptr);
        settle();
        FwUser::own().setRating(1500);
        manager.showLeaderboard(1);
        manager.showAchievements();
        EXPECT_TRUE(boardCalls().empty());
        // The provider gives up before it even tries to initialise the service.
        EXPECT_EQ(logged("initialiseService"), 0u);
    }
}

// Off mobile the provider counts as initialised at once and writes its calls to the log. Its table
// has no codes, so id 1 gives a warning and an empty code between the quotes.
TEST_F(GameServicesTest, TheDebugProviderOnlyLogs) {
    Settings::MOBILE = false;
    GameCenterManager& manager = GameCenterManager::getInstance();
    EXPECT_TRUE(manager.provider().initialized());
    FwUser::own().setRating(1500);
    EXPECT_EQ(logged("GameCenterSetup::getCode index [1] is not set"), 1u);
    EXPECT_EQ(logged("GameCenterProviderDebug::submitScore '':'1500'"), 1u);
    FwUser::own().setLevel(7);
    // Still one line after the level change: only the rating is submitted here as well.
    EXPECT_EQ(logged("GameCenterProviderDebug::submitScore"), 1u);
    manager.showLeaderboard(1);
    EXPECT_EQ(logged("GameCenterProviderDebug::showLeaderboard ''"), 1u);
    EXPECT_TRUE(journalOf("games").empty());
}

}  // namespace
