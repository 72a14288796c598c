#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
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
#include "engine/debug/Exception.h"
#include "engine/display/SimpleButtonGpu.h"
#include "engine/display/UIContainerGpu.h"
#include "engine/display/scene/Scene.h"
#include "engine/managers/MouseManager.h"
#include "engine/managers/assetsloader/SourceHandlerMakers.h"
#include "engine/managers/assetsloader/SourcesManager.h"
#include "engine/mobile/GameCenterManager.h"
#include "engine/mobile/Statistic.h"
#include "engine/scene/SceneLinks.h"
#include "engine/social/SocialLinks.h"
#include "engine/transport/Ping.h"
#include "engine/transport/TransportLinks.h"
#include "engine/utils/CapabilitiesFW.h"
#include "engine/utils/ExternalInterfaceManager.h"
#include "model/common/CommonVariables.h"
#include "model/common/Settings.h"
#include "model/common/TimeBonusLinks.h"
#include "model/common/Versions.h"
#include "model/game/slots/Game.h"
#include "model/game/slots/GameModel.h"
#include "model/game/slots/HallModel.h"
#include "model/game/slots/SlotOpenServices.h"
#include "model/game/slots/tournaments/TournamentServices.h"
#include "slots/core/tasks/SpinServices.h"
#include "slots/game/controller/SoundHook.h"
#include "support/CoreLinks.h"
#include "support/GameLinks.h"
#include "support/ProgramWiring.h"
#include "support/ServicesLinks.h"
#include "view/popups/common/FriendsPopupLinks.h"
#include "view/popups/system/PanelSettings.h"

namespace {

// Matches the whole name, so callers spell it as unfilled() reports it, with the owner and the
// member joined by a dot.
bool listed(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Puts a space before each name, so the text can follow a message directly; an empty list gives an
// empty string.
std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += " " + n;
    return out;
}

// The seams this product leaves on their stand-ins on purpose, each with its
// reason. Any other member on its stand-in after the program's wiring is a
// seam that only a test fills: the guard fails on it. docs/seams.md says the same.
struct LeftOnStandIn {
    // Compared as text with the names from unfilled(), so a renamed member has to be renamed here
    // too or the guard reports it twice, once as unexpected and once as filled.
    const char* member;
    // For the reader; the guard compares the member names alone.
    const char* reason;
};
const LeftOnStandIn kLeftOnStandIn[] = {
    {"BingoRoomLinks.currentHall",
     "switched off: the bingo room has no hall record of its kind; the round emulator reads an empty hall"},
    {"SlotOpenServices.isPackLoaded", "switched off: room packs (the lobby's download offer answers false)"},
};

// The guard: the program wired as app/main.cpp wires it leaves exactly the table's seams on their stand-ins.
TEST(CompositionRoot, TheWiredProgramLeavesOnlyTheTablesSeamsOnTheirStandIns) {
    // Taken before the wiring, because the checks at the end need the members it fills to be still
    // listed. That holds only while nothing earlier in the process has bound them.
    const std::vector<std::string> before = CompositionRoot::unfilled();
    CompositionRoot::wire([] {});
    std::vector<std::string> after = CompositionRoot::unfilled();
    std::vector<std::string> expected;
    for (const auto& left : kLeftOnStandIn) expected.push_back(left.member);
    // set_difference works on sorted ranges, and neither the table nor the reported list is bound
    // to be in order.
    std::sort(after.begin(), after.end());
    std::sort(expected.begin(), expected.end());
    std::vector<std::string> unexpected, filledNow;
    // The difference is taken both ways: the first finds a member nobody filled or explained, the
    // second a table row that has become out of date. A plain comparison of the lists would not
    // tell the two apart.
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
    // The log is still collected with the echo off, and its text is searched below.
    Debug::setEcho(false);
    // Shows that the wiring alone does not make the manager, so its existence after the call is
    // the button's doing.
    EXPECT_FALSE(GameCenterManager::exists());
    PanelSettings::showLeaderboard("leaderboard_rating");
    EXPECT_TRUE(GameCenterManager::exists());
    // The rating board's id asked of the provider's table (no code without the mobile settings).
    EXPECT_NE(Debug::getAllLog().find("GameCenterSetup::getCode index [1]"), std::string::npos);
}

// The machines' messages show the player's language, not their tokens.
TEST(CompositionRoot, TheMachinesTokenTextsComeFromTheLocalization) {
    testsupport::wireProgram();
    // The text is stored under the current language, whichever that is, so the test does not
    // depend on a default. The three services below belong to different parts of the game and have
    // to find this same entry.
    Locale::setGameToken("connection_problem", "all", rt::Value::object({{Settings::LANGUAGE(), "No connection"}}));
    EXPECT_EQ(SpinServices::get().T("connection_problem"), "No connection");
    EXPECT_EQ(SlotOpenServices::get().text("connection_problem"), "No connection");
    EXPECT_EQ(TournamentServices::get().T("connection_problem"), "No connection");
}

// A spin's win and intrigue sounds reach the open machine's sound player.
TEST(CompositionRoot, TheSpinsSoundsReachTheMachinesSoundPlayer) {
    testsupport::wireProgram();
    std::vector<std::string> played;
    // The recorder takes the place of the machine's player and keeps collection, sound and
    // instance; the number and the flag are dropped, and the second function, which takes two
    // names, does nothing.
    SoundHook::install([&played](const std::string& collection, const std::string& sound, const std::string& instance,
                                 int, bool) { played.push_back(collection + "/" + sound + "/" + instance); },
                       [](const std::string&, const std::string&) {});
    SpinServices::get().playSound("slot_win");
    // The caller gave just the sound's name, so the collection and the instance were added on the
    // way. Comparing the whole list also proves that the sound was played once.
    EXPECT_EQ(played, std::vector<std::string>{"sounds_sound/slot_win/parallel"});
}

// An earned achievement makes the game services on first use and publishes to them.
TEST(CompositionRoot, AnAchievementMakesTheGameServicesOnFirstUse) {
    testsupport::wireProgram();
    Debug::setEcho(false);
    ASSERT_FALSE(GameCenterManager::exists());
    AchievementsManager::publishAchievement(2);
    EXPECT_TRUE(GameCenterManager::exists());
    // The achievement's number 2 arrives unchanged as the index asked for, which ties the log line
    // to this call.
    EXPECT_NE(Debug::getAllLog().find("GameCenterSetup::getCode index [2]"), std::string::npos);
}

// A GPU dialog's close button gets the manager's default click handler (the
// application's click sound).
TEST(CompositionRoot, AGpuDialogsCloseButtonGetsTheDefaultClickHandler) {
    testsupport::wireProgram();
    int clicks = 0;
    // A counter replaces the click sound, so a click that reaches the default handler once leaves
    // 1, and a handler attached twice would show as 2.
    MouseManager::defaultFunctionClick = MouseManager::handler([&clicks](rt::Event&) { ++clicks; });
    auto button = SimpleButtonGpu::create("btnClose", "Absent");
    UIContainerGpu::addDefaultMouseListeners(button);
    button->dispatchEventWith(SimpleButtonGpu::CLICK);
    EXPECT_EQ(clicks, 1);
}

// The round emulator reads the game model's bots, round and balls.
TEST(CompositionRoot, TheRoundEmulatorReadsTheGameModelsRoundFields) {
    testsupport::wireProgram();
    // The model is dereferenced on the next line, so the facade has to be set up first.
    GameFacade::initialize();
    GameModel& model = *GameFacade::model();
    model.noobUserList.set("bot1", 2);
    BingoRoomLinks& room = BingoRoomLinks::get();
    // The value was written to the model and is read through the link, so the link reads the
    // model's own list.
    EXPECT_EQ(room.noobUserList().get("bot1").toNumber(), 2);
    room.clearNoobUserList();
    // Clearing leaves an empty object and not a nil value, and it is the model's list that is
    // emptied.
    EXPECT_TRUE(model.noobUserList.isObject() && model.noobUserList.keys().empty());
    EXPECT_EQ(room.noobRoundId(), model.noobRoundId());
    EXPECT_FALSE(room.isBallExists("7"));
}

// The friends' rows find a hall's record in the registry.
TEST(CompositionRoot, TheFriendsRowsFindTheHallsInTheRegistry) {
    testsupport::wireProgram();
    EXPECT_TRUE(FriendsPopupLinks::get().getHallById(4).isNil()) << "no registry yet";
    // The record has the form the server sends, with every value as a string. Its outer key "a"
    // differs from its id, so the lookup by 4 below succeeds through the id field.
    CommonVariables::Halls = rt::Value::object({{"a", rt::Value::object({{"id", "4"},
                                                                         {"code", "castle"},
                                                                         {"name", "castle_name"},
                                                                         {"type", "default"},
                                                                         {"enabled", "1"},
                                                                         {"allowed_level", "8"}})}});
    // Turns the raw records into the registry that the lookup reads; before this step the same
    // lookup gave nil.
    Game::initHalls();
    const rt::Value hall = FriendsPopupLinks::get().getHallById(4);
    EXPECT_EQ(hall.get("id").toNumber(), 4);
    EXPECT_EQ(hall.get("code").toString(), "castle");
    EXPECT_EQ(hall.get("allowed_level").toNumber(), 8);
    EXPECT_TRUE(hall.get("enabled").toBool());
}

// The function a seam member calls when it holds a plain function (0 for a
// lambda or nothing).
template <class R, class... A>
std::uintptr_t target(const std::function<R(A...)>& f) {
    // std::function gives its target back only for the exact stored type. A plain function whose
    // signature differs from the seam's, though callable through it, also reads as 0.
    auto* p = f.template target<R (*)(A...)>();
    return p ? reinterpret_cast<std::uintptr_t>(*p) : 0;
}

// Hides the seam's signature behind two functions, so seams of different types fit in one table.
struct LowerSeam {
    const char* name;
    std::function<std::uintptr_t()> read;
    // Empties the seam, so that a later address can come only from a new fill.
    std::function<void()> clear;
};
// The member's text becomes the row's name. The functions capture nothing and evaluate the
// expression at each call, so they reach the seam as it is then, not as it was when the table was
// built.
#define LOWER_SEAM(member)                                               \
    {                                                                    \
#member, [] { return target(member); }, [] { member = nullptr; } \
    }

// The tests of the layers below the shell fill those layers' seams from
// tests/support: they fill them with the functions the program's wiring binds.
TEST(CompositionRoot, TheLowerLayersTestsFillTheirSeamsAsTheWiringDoes) {
    // The engine maker in the last row is read and set through functions of its own and is a plain
    // pointer, so its row is written out by hand.
    const LowerSeam seams[] = {
        LOWER_SEAM(SourceHandlerMakers::get().imageByCode),
        LOWER_SEAM(SourceHandlerMakers::get().imageInVector),
        LOWER_SEAM(SourceHandlerMakers::get().imageOnGpu),
        LOWER_SEAM(SourceHandlerMakers::get().atf),
        LOWER_SEAM(SourceHandlerMakers::get().zip),
        LOWER_SEAM(SourceHandlerMakers::get().xml),
        LOWER_SEAM(SourceHandlerMakers::get().fnt),
        LOWER_SEAM(SourceHandlerMakers::get().sound),
        LOWER_SEAM(SourceHandlerMakers::get().pack),
        LOWER_SEAM(SourceHandlerMakers::get().movie),
        LOWER_SEAM(SourceHandlerMakers::get().movieFont),
        LOWER_SEAM(Exception::links().callGeneral),
        LOWER_SEAM(Exception::links().additionalData),
        LOWER_SEAM(Versions::links().getClientVersions),
        LOWER_SEAM(SocialLinks::get().ownUser),
        LOWER_SEAM(SocialLinks::get().callGame),
        LOWER_SEAM(SocialLinks::get().callGeneral),
        LOWER_SEAM(SocialLinks::get().fullscreenModeOff),
        LOWER_SEAM(SocialLinks::get().makeFacebookProcessor),
        LOWER_SEAM(Ping::isFacebook),
        LOWER_SEAM(TransportLinks::authKey),
        LOWER_SEAM(TransportLinks::appIsActive),
        LOWER_SEAM(CapabilitiesFW::stageSize),
        LOWER_SEAM(CapabilitiesFW::onDeviceInfoLoaded),
        LOWER_SEAM(CapabilitiesFW::onDeviceKnown),
        LOWER_SEAM(Scene::applicationStage),
        LOWER_SEAM(Statistic::restartIdleWatch),
        LOWER_SEAM(ExternalInterfaceManager::onApplicationReady),
        LOWER_SEAM(SourcesManager::forcedClean),
        LOWER_SEAM(SourcesManager::registerLibraryClass),
        LOWER_SEAM(SourcesManager::registerApplicationFont),
        LOWER_SEAM(Locale::requestFontMovie),
        LOWER_SEAM(TimeBonusLinks::playerField),
        LOWER_SEAM(TimeBonusLinks::setPlayerField),
        LOWER_SEAM(TimeBonusLinks::updatePlayer),
        LOWER_SEAM(TimeBonusLinks::updateUserData),
        LOWER_SEAM(TimeBonusLinks::callGame),
        LOWER_SEAM(TimeBonusLinks::addEventToQueue),
        LOWER_SEAM(SceneLinks::get().currentHallCode),
        LOWER_SEAM(SceneLinks::get().forcedClean),
        {"HallModel::engineMaker", [] { return reinterpret_cast<std::uintptr_t>(HallModel::engineMaker()); },
         [] { HallModel::setEngineMaker(nullptr); }},
    };
    testsupport::wireProgram();
    std::vector<std::uintptr_t> wired;
    // The addresses are saved first and the seams emptied next. Without the emptying, a seam the
    // test support forgot would still hold the wiring's function and pass the comparison.
    for (const auto& seam : seams) wired.push_back(seam.read());
    for (const auto& seam : seams) seam.clear();
    testsupport::sourceHandlers();
    testsupport::gameApiLinks();
    testsupport::socialLinks();
    testsupport::frameworkLinks();
    testsupport::sceneLinks();
    testsupport::engines();
    for (size_t i = 0; i < std::size(seams); ++i) {
        SCOPED_TRACE(seams[i].name);
        // Two lambdas would both read as 0 and compare equal, so the wired address has to be
        // nonzero before the comparison means anything.
        EXPECT_NE(wired[i], 0u) << "the wiring binds a named function";
        EXPECT_EQ(seams[i].read(), wired[i]);
    }
    // Puts the program's own wiring back over what the test support has bound.
    testsupport::wireProgram();
}

TEST(CompositionRoot, ATestsOwnStandInCountsAsFilled) {
    testsupport::wireProgram();
    ASSERT_TRUE(listed(CompositionRoot::unfilled(), "SlotOpenServices.isPackLoaded"));
    // This function answers false, yet the member leaves the list: what counts is that it was
    // assigned, not what it returns.
    SlotOpenServices::get().isPackLoaded = [](const std::string&, int) { return false; };
    EXPECT_FALSE(listed(CompositionRoot::unfilled(), "SlotOpenServices.isPackLoaded"));
    SpinServices::reset();
    EXPECT_TRUE(listed(CompositionRoot::unfilled(), "SpinServices.showMessage"));
}

}  // namespace
