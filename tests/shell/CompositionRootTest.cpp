#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "CompositionRoot.h"
#include "Framework.h"
#include "GameFacade.h"
#include "controller/game/slots/server/BingoRoomLinks.h"
#include "engine/classes/Locale.h"
#include "engine/classes/achievements/AchievementsManager.h"
#include "engine/debug/Debug.h"
#include "engine/display/SimpleButtonGpu.h"
#include "engine/display/UIContainerGpu.h"
#include "engine/managers/MouseManager.h"
#include "engine/mobile/GameCenterManager.h"
#include "model/common/CommonVariables.h"
#include "model/common/Settings.h"
#include "model/game/slots/Game.h"
#include "model/game/slots/GameModel.h"
#include "model/game/slots/SlotOpenServices.h"
#include "model/game/slots/tournaments/TournamentServices.h"
#include "slots/core/tasks/SpinServices.h"
#include "slots/game/controller/SoundHook.h"
#include "support/ProgramWiring.h"
#include "view/popups/common/FriendsPopupLinks.h"
#include "view/popups/system/PanelSettings.h"

namespace {

bool listed(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += " " + n;
    return out;
}

// The seams this product leaves on their stand-ins on purpose, each with its
// reason. Any other member on its stand-in after the program's wiring is a
// seam that only a test fills: the guard fails on it. docs/seams.md says the same.
struct LeftOnStandIn {
    const char* member;
    const char* reason;
};
const LeftOnStandIn kLeftOnStandIn[] = {
    {"BingoRoomLinks.currentHall",
     "switched off: the bingo room has no hall record of its kind; the round emulator reads an empty hall"},
    {"SlotOpenServices.isPackLoaded", "switched off: room packs (the lobby's download offer answers false)"},
};

// The guard: the program wired as app/main.cpp wires it leaves exactly the table's seams on their stand-ins.
TEST(CompositionRoot, TheWiredProgramLeavesOnlyTheTablesSeamsOnTheirStandIns) {
    const std::vector<std::string> before = CompositionRoot::unfilled();
    CompositionRoot::wire([] {});
    std::vector<std::string> after = CompositionRoot::unfilled();
    std::vector<std::string> expected;
    for (const auto& left : kLeftOnStandIn) expected.push_back(left.member);
    std::sort(after.begin(), after.end());
    std::sort(expected.begin(), expected.end());
    std::vector<std::string> unexpected, filledNow;
    std::set_difference(after.begin(), after.end(), expected.begin(), expected.end(), std::back_inserter(unexpected));
    std::set_difference(expected.begin(), expected.end(), after.begin(), after.end(), std::back_inserter(filledNow));
    EXPECT_TRUE(unexpected.empty()) << "on their stand-ins, not in the table: " << joined(unexpected);
    EXPECT_TRUE(filledNow.empty()) << "in the table, filled now: " << joined(filledNow);
    // The check sees stand-ins at all: before the wiring the members it fills are listed.
    EXPECT_TRUE(listed(before, "SpinServices.showMessage"));
    EXPECT_TRUE(listed(before, "mobile_boot.createApplication"));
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

// An earned achievement makes the game services on first use and publishes to them.
TEST(CompositionRoot, AnAchievementMakesTheGameServicesOnFirstUse) {
    testsupport::wireProgram();
    Debug::setEcho(false);
    ASSERT_FALSE(GameCenterManager::exists());
    AchievementsManager::publishAchievement(2);
    EXPECT_TRUE(GameCenterManager::exists());
    EXPECT_NE(Debug::getAllLog().find("GameCenterSetup::getCode index [2]"), std::string::npos);
}

// A GPU dialog's close button gets the manager's default click handler (the
// application's click sound).
TEST(CompositionRoot, AGpuDialogsCloseButtonGetsTheDefaultClickHandler) {
    testsupport::wireProgram();
    int clicks = 0;
    MouseManager::defaultFunctionClick = MouseManager::handler([&clicks](rt::Event&) { ++clicks; });
    auto button = SimpleButtonGpu::create("btnClose", "Absent");
    UIContainerGpu::addDefaultMouseListeners(button);
    button->dispatchEventWith(SimpleButtonGpu::CLICK);
    EXPECT_EQ(clicks, 1);
}

// The round emulator reads the game model's bots, round and balls.
TEST(CompositionRoot, TheRoundEmulatorReadsTheGameModelsRoundFields) {
    testsupport::wireProgram();
    GameFacade::initialize();
    GameModel& model = *GameFacade::model();
    model.noobUserList.set("bot1", 2);
    BingoRoomLinks& room = BingoRoomLinks::get();
    EXPECT_EQ(room.noobUserList().get("bot1").toNumber(), 2);
    room.clearNoobUserList();
    EXPECT_TRUE(model.noobUserList.isObject() && model.noobUserList.keys().empty());
    EXPECT_EQ(room.noobRoundId(), model.noobRoundId());
    EXPECT_FALSE(room.isBallExists("7"));
}

// The friends' rows find a hall's record in the registry.
TEST(CompositionRoot, TheFriendsRowsFindTheHallsInTheRegistry) {
    testsupport::wireProgram();
    EXPECT_TRUE(FriendsPopupLinks::get().getHallById(4).isNil()) << "no registry yet";
    CommonVariables::Halls = rt::Value::object({{"a", rt::Value::object({{"id", "4"},
                                                                         {"code", "castle"},
                                                                         {"name", "castle_name"},
                                                                         {"type", "default"},
                                                                         {"enabled", "1"},
                                                                         {"allowed_level", "8"}})}});
    Game::initHalls();
    const rt::Value hall = FriendsPopupLinks::get().getHallById(4);
    EXPECT_EQ(hall.get("id").toNumber(), 4);
    EXPECT_EQ(hall.get("code").toString(), "castle");
    EXPECT_EQ(hall.get("allowed_level").toNumber(), 8);
    EXPECT_TRUE(hall.get("enabled").toBool());
}

TEST(CompositionRoot, ATestsOwnStandInCountsAsFilled) {
    testsupport::wireProgram();
    ASSERT_TRUE(listed(CompositionRoot::unfilled(), "SlotOpenServices.isPackLoaded"));
    SlotOpenServices::get().isPackLoaded = [](const std::string&, int) { return false; };
    EXPECT_FALSE(listed(CompositionRoot::unfilled(), "SlotOpenServices.isPackLoaded"));
    SpinServices::reset();
    EXPECT_TRUE(listed(CompositionRoot::unfilled(), "SpinServices.showMessage"));
}

}  // namespace
