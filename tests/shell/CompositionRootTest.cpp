#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CompositionRoot.h"
#include "Framework.h"
#include "engine/classes/Locale.h"
#include "engine/debug/Debug.h"
#include "engine/mobile/GameCenterManager.h"
#include "model/common/Settings.h"
#include "model/game/slots/SlotOpenServices.h"
#include "model/game/slots/tournaments/TournamentServices.h"
#include "slots/core/tasks/SpinServices.h"
#include "slots/game/controller/SoundHook.h"
#include "support/ProgramWiring.h"
#include "view/popups/system/PanelSettings.h"

namespace {

bool listed(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// What the root fills leaves the list; what waits for a part still to land stays on it.
TEST(CompositionRoot, TheListNamesWhatTheWiringLeavesOnItsStandIn) {
    struct Case {
        const char* member;
        bool beforeWiring, afterWiring;
    };
    const Case cases[] = {
        {"TransportLinks.authKey", true, false},
        {"Exception::links().callGeneral", true, false},
        {"SocialLinks.ownUser", true, false},
        {"SceneLinks.user", true, false},
        {"SceneLinks.lobbyShow", true, false},
        {"FrameworkLinks.setPreloaderProgress", true, false},
        {"ChooserLinks.setupGame", true, false},
        {"ServerUiLinks.showTimeoutDialog", true, false},
        {"ServerUiLinks.updateUserData", true, false},
        {"SetupLinks.startNativeEvents", true, false},
        {"SpinServices.showMessage", true, false},
        {"SlotOpenServices.showBusy", true, false},
        {"SpinServices.T", true, false},
        {"SlotOpenServices.text", true, false},
        {"TournamentServices.T", true, false},
        {"ApplicationLinks.messageBox.show", true, false},
        {"GpuInputLinks.textureStore", true, false},
        {"Scene.applicationStage", true, false},
        {"SpinServices.showNextPromo", true, false},
        {"SpinServices.showPopup", true, false},
        {"ApplicationLinks.promotions.initPromos", true, false},
        {"LobbyPanelLinks.isPromoCanShow", true, false},
        {"Notifications.setPromoAsCompleted", true, false},
        {"ApplicationLinks.phone.applyAmazonOrientationFix", true, false},
        {"PromoLinks.depositsLoaded", true, false},
        {"BillingLinks.updateBillingService", true, false},
        {"BillingLinks.applyPrice", true, false},
        {"BonusDialogsLinks.earnCredits", true, false},
        {"MessageSender.appRequest", true, false},
        {"GameData.initViralManager", true, false},
        {"PanelSettings.showLeaderboard", true, false},
        {"PhotoAlbum.requestPermission", true, false},
        {"AssetsPacksManager.addLoadingStep", true, false},
        {"SetupLinks.registerApplicationFont", true, false},
        {"AchievementsManager.publishAchievement", true, false},
        {"EconomyLinks.showBuyDone", true, false},
        {"ApplicationLinks.mail.openGiftCenter", true, false},
        {"EconomyLinks.firstTimeBuyerApplies", true, false},
        {"EconomyLinks.promoActive", true, false},
        {"EconomyLinks.showPromo", true, false},
        {"ApplicationLinks.cashier.updateKassa", true, false},
        {"FriendsPopupLinks.showKassaGift", true, false},
        {"ProfileLinks.openGiftCenter", true, false},
        {"ProfileLinks.showBuySpotters", true, false},
        {"ApplicationLinks.promotions.likePromoVisible", true, false},
        {"SpinServices.appIsActive", true, false},
        {"SpinServices.playSound", true, false},
        // The program's own last step of the boot is handed in by the program.
        {"mobile_boot.createApplication", true, true},
    };
    const std::vector<std::string> before = CompositionRoot::unfilled();
    testsupport::wireProgram();
    const std::vector<std::string> after = CompositionRoot::unfilled();
    for (const auto& c : cases) {
        EXPECT_EQ(listed(before, c.member), c.beforeWiring) << c.member;
        EXPECT_EQ(listed(after, c.member), c.afterWiring) << c.member;
    }
    // Members whose defaults are the real services are never listed.
    EXPECT_FALSE(listed(before, "SpinServices.callGame"));
    EXPECT_FALSE(listed(before, "SlotOpenServices.connectionAvailable"));
}

// The settings panel's game-services button reaches the front, built on first use.
TEST(CompositionRoot, TheLeaderboardButtonReachesTheGameServices) {
    testsupport::wireProgram();
    Debug::setEcho(false);
    EXPECT_FALSE(GameCenterManager::exists());
    PanelSettings::showLeaderboard("leaderboard_rating");
    EXPECT_TRUE(GameCenterManager::exists());
    // The rating board's id asked of the provider's table (no code without the mobile settings).
    EXPECT_NE(Debug::getAllLog().find("GameCenterSetup::getCode index [1]"), std::string::npos);
}

// The machines' messages show the player's language, not their tokens.
TEST(CompositionRoot, TheMachinesTokenTextsComeFromTheLocalization) {
    testsupport::wireProgram();
    Locale::setGameToken("connection_problem", "all", rt::Value::object({{Settings::LANGUAGE(), "No connection"}}));
    EXPECT_EQ(SpinServices::get().T("connection_problem"), "No connection");
    EXPECT_EQ(SlotOpenServices::get().text("connection_problem"), "No connection");
    EXPECT_EQ(TournamentServices::get().T("connection_problem"), "No connection");
}

// A spin's win and intrigue sounds reach the open machine's sound player.
TEST(CompositionRoot, TheSpinsSoundsReachTheMachinesSoundPlayer) {
    testsupport::wireProgram();
    std::vector<std::string> played;
    SoundHook::install([&played](const std::string& collection, const std::string& sound, const std::string& instance,
                                 int, bool) { played.push_back(collection + "/" + sound + "/" + instance); },
                       [](const std::string&, const std::string&) {});
    SpinServices::get().playSound("slot_win");
    EXPECT_EQ(played, std::vector<std::string>{"sounds_sound/slot_win/parallel"});
}

TEST(CompositionRoot, ATestsOwnStandInCountsAsFilled) {
    testsupport::wireProgram();
    ASSERT_TRUE(listed(CompositionRoot::unfilled(), "SpinServices.hidePaytable"));
    SpinServices::get().hidePaytable = [] {};
    EXPECT_FALSE(listed(CompositionRoot::unfilled(), "SpinServices.hidePaytable"));
    SpinServices::reset();
    EXPECT_TRUE(listed(CompositionRoot::unfilled(), "SpinServices.showMessage"));
}

}  // namespace
