#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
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
    {"BingoRoomLinks.currentHall", "switched off: the bingo room; the round emulator reads the defaults"},
    {"BingoRoomLinks.noobUserList", "switched off: the bingo room"},
    {"BingoRoomLinks.clearNoobUserList", "switched off: the bingo room"},
    {"BingoRoomLinks.isBallExists", "switched off: the bingo room"},
    {"BingoRoomLinks.noobRoundId", "switched off: the bingo room"},
    {"SlotOpenServices.isPackLoaded", "switched off: room packs (the lobby's download offer answers false)"},
    {"Locale.reloadVoicePack", "dormant: the voice switch stays off"},
    {"SoundManager.onVoicePackFailed", "dormant: the voice switch stays off"},
    {"DoubleReloadDialog.requestUserData", "not yet built: the take-over's user-data request"},
    {"DoubleReloadDialog.afterTakeOver", "not yet built: the current game's restart after a take-over"},
    {"FriendsPopupLinks.getHallById", "not yet built: a hall's record for joining a friend's room"},
    {"UIContainerGpu.addDefaultMouseListeners", "not yet built: the close buttons' click sound"},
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

TEST(CompositionRoot, ATestsOwnStandInCountsAsFilled) {
    testsupport::wireProgram();
    ASSERT_TRUE(listed(CompositionRoot::unfilled(), "Locale.reloadVoicePack"));
    Locale::reloadVoicePack = [] {};
    EXPECT_FALSE(listed(CompositionRoot::unfilled(), "Locale.reloadVoicePack"));
    SpinServices::reset();
    EXPECT_TRUE(listed(CompositionRoot::unfilled(), "SpinServices.showMessage"));
}

}  // namespace
