/*
 * Runs the static calls of Game against a real GameFacade whose user interface is replaced by
 * recorders. SetUp clears the global state, loads the server game data, starts the facade and
 * points the ServerUiLinks callbacks at the fixture, so each dialog or lobby action becomes a
 * string in calls. The tests then arm the request watchdog, feed Game an answer, an expiry or an
 * error code, and compare the strings in their exact order. Time moves only through the virtual
 * clock, so an expiry needs no real waiting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Framework.h"
#include "GameFacade.h"
#include "controller/game/slots/server/HttpServerProvider.h"
#include "controller/game/slots/server/IHttpServer.h"
#include "controller/game/slots/server/ServerUiLinks.h"
#include "engine/data/SharedObjectManager.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/user/User.h"
#include "model/common/Settings.h"
#include "model/game/slots/Game.h"
#include "model/game/slots/GameModel.h"
#include "model/game/slots/GameState.h"
#include "model/game/slots/SlotServices.h"
#include "rt/core/Runtime.h"
#include "rt/core/StaticState.h"
#include "support/CoreState.h"
#include "support/GameDataFixtures.h"
#include "support/GameLinks.h"
#include "support/TempDir.h"
#include "support/VirtualRuntime.h"

using rt::Value;

namespace {

// The facade with its game-server client; dialogs and lobby recorded.
class GameTest : public ::testing::Test {
protected:
    // The recorders go in last, after the resets and GameFacade::initialize, so nothing done
    // earlier in the set-up can replace them. The storage root is chosen before
    // SharedObjectManager::init, so that the shared objects are opened with the temporary
    // directory already in place.
    void SetUp() override {
        rt::StaticState::resetAll();
        resetCoreState();
        dir.useAsStorageRoot();
        SharedObjectManager::init("air.test.slots");
        EventDispatcherFW::reset();
        SlotServices::reset();
        gamedatafx::useGameData(gamedatafx::serverGameData());
        testsupport::engines();
        GameFacade::initialize();
        auto& ui = ServerUiLinks::get();
        // Reads the member at the time of the call, so a test can open or close the pretended
        // dialog halfway through by setting dialogVisible.
        ui.timeoutDialogVisible = [this] { return dialogVisible; };
        ui.showTimeoutDialog = [this] { calls.push_back("showTimeoutDialog"); };
        ui.hideTimeoutDialog = [this] { calls.push_back("hideTimeoutDialog"); };
        ui.hideBusyIndicator = [this] { calls.push_back("hideBusyIndicator"); };
        ui.updateUserData = [this] { calls.push_back("updateUserData"); };
        ui.exitToLobby = [this] { calls.push_back("exitToLobby"); };
        // The flag is folded into the recorded name, which lets the expected lists tell a log-out
        // to the lobby from a plain one.
        ui.logOut = [this](bool toLobby) { calls.push_back(toLobby ? "logOut(toLobby)" : "logOut"); };
        ui.logOutToWaitingRoom = [this] { calls.push_back("logOutToWaitingRoom"); };
        ui.doubleLoginVisible = [] { return false; };
        ui.showDoubleLogin = [this] { calls.push_back("showDoubleLogin"); };
        ui.gameUpdatingVisible = [] { return false; };
        ui.showGameUpdating = [this] { calls.push_back("showGameUpdating"); };
        ui.messageVisible = [] { return false; };
        // The title is added only when there is one: a text alone gives "showMessage text", a text
        // with a title gives "showMessage text / title".
        ui.showMessage = [this](const std::string& text, const std::string& title) {
            calls.push_back("showMessage " + text + (title.empty() ? "" : " / " + title));
        };
        ui.markUserBlocked = [this] { calls.push_back("markUserBlocked"); };
    }
    void TearDown() override {
        rt::StaticState::resetAll();
        resetCoreState();
    }

    // Arms the watchdog with a request that goes nowhere (no broker address).
    void arm() { GameFacade::request()->logOut(0); }
    bool armed() const { return GameFacade::httpServer()->isRequestTimeoutSet(); }

    // Being a member, the runtime is built before SetUp runs, so the facade already starts on the
    // virtual clock.
    rt::Runtime run{testsupport::virtualClock()};
    TempDir dir;
    bool dialogVisible = false;
    std::vector<std::string> calls;
};

TEST_F(GameTest, NoobRoundTest) {
    struct Case {
        Value count;
        bool enabled, running, expected;
    };
    // With the feature enabled, a count of 0 or 1 is enough, while 2 and -1 pass only if a round
    // is already running. With it disabled the answer is false even for a count of 0 or for a
    // running round.
    const Case cases[] = {
        {0, true, false, true}, {1, true, false, true}, {2, true, false, false},  {-1, true, false, false},
        {2, true, true, true},  {-1, true, true, true}, {0, false, false, false}, {1, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count.dump() + (c.enabled ? " enabled" : "") + (c.running ? " running" : ""));
        // The user and both flags are global, so each case sets all three inputs and inherits
        // nothing from the case before it.
        Framework::user().set("noobRoundsCount", c.count);
        Game::noobRoundEnabled = c.enabled;
        Game::noobRoundRunning = c.running;
        EXPECT_EQ(Game::isNoobRound(), c.expected);
    }
}

TEST_F(GameTest, ClearRequestTimeoutKeepsTheWatchdogOnlyForTheQueuesTimeoutAnswer) {
    struct Case {
        const char* name;
        Value answer;
        bool staysArmed;
    };
    // Only an object whose error code is "7777" keeps the watchdog running. The third case holds
    // the same content as unparsed JSON text and counts as any other answer, as does an undefined
    // value.
    const Case cases[] = {
        {"queue time-out", Value::object({{"error", Value::object({{"code", "7777"}})}}), true},
        {"another error", Value::object({{"error", Value::object({{"code", "0110"}})}}), false},
        {"a text", Value("{\"error\":{\"code\":\"7777\"}}"), false},
        {"nothing", Value(), false},
        {"an answer", Value::object({{"userData", Value::object()}}), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // With the dialog reported as open, an answer that stops the watchdog must also hide it
        // exactly once, while the queue's time-out must leave it on screen.
        dialogVisible = true;
        calls.clear();
        arm();
        // Without this check, the cases that expect a stopped watchdog would also pass if it had
        // never been started.
        ASSERT_TRUE(armed());
        Game::clearRequestTimeout(c.answer);
        EXPECT_EQ(armed(), c.staysArmed);
        EXPECT_EQ(calls, c.staysArmed ? std::vector<std::string>{} : std::vector<std::string>{"hideTimeoutDialog"});
        // The first case leaves the watchdog armed, so it is stopped here before the next case
        // arms it again.
        GameFacade::httpServer()->stopRequestTimeout();
    }
}

TEST_F(GameTest, AnExpiryHidesTheBusyIndicatorAndAsksForARepeatOrShowsTheDialog) {
    // The listener holds its own reference to the list, so the list lives as long as the listener
    // does, even beyond the test body.
    auto ioErrors = std::make_shared<std::vector<Value>>();
    EventDispatcherFW::addEventListener(FwEventType::HTTP_IO_ERROR,
                                        [ioErrors](const FwEvent& e) { ioErrors->push_back(e.data); });
    // Subscribed once for all three expiries below; a second call could make one expiry count
    // twice.
    Game::listenRequestTimeout();
    SharedObjectManager::setData("connectionLost", false);

    // On phones: the payload goes on as the connection message's retry.
    Settings::MOBILE = true;
    GameFacade::model()->setState(GameState::LOBBY);
    arm();
    run.advance(HttpServerProvider::TIMEOUT_INTERVAL);
    ASSERT_EQ(ioErrors->size(), 1u);
    // The payload names the request that went unanswered, here the logOut sent by arm().
    EXPECT_EQ((*ioErrors)[0]["args"][0].toString(), "logOut");
    EXPECT_EQ(calls, std::vector<std::string>{"hideBusyIndicator"});
    EXPECT_FALSE(SharedObjectManager::getData("connectionLost").toBool()) << "not in a machine";

    // Elsewhere the time-out dialog; in a machine the lost connection is noted.
    Settings::MOBILE = false;
    GameFacade::model()->setState(GameState::GAME);
    calls.clear();
    arm();
    run.advance(HttpServerProvider::TIMEOUT_INTERVAL);
    // The list is not cleared between the parts, so a size still at 1 means that this expiry
    // raised no second event.
    EXPECT_EQ(ioErrors->size(), 1u);
    EXPECT_EQ(calls, (std::vector<std::string>{"hideBusyIndicator", "showTimeoutDialog"}));
    EXPECT_TRUE(SharedObjectManager::getData("connectionLost").toBool());

    // While the dialog shows, an expiry changes nothing.
    SharedObjectManager::setData("connectionLost", false);
    // Both the flag and the list are put back first, so the checks below show that not even the
    // busy indicator is touched.
    dialogVisible = true;
    calls.clear();
    arm();
    run.advance(HttpServerProvider::TIMEOUT_INTERVAL);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(SharedObjectManager::getData("connectionLost").toBool());
}

TEST_F(GameTest, ErrorCodes) {
    struct Case {
        const char* code;
        const char* request;
        std::vector<std::string> calls;
        bool stopsWatchdog;
    };
    // The request matters as much as the code: "0004" shows the message for bingo and does nothing
    // for getCards, whereas "0002" logs out for getCards and does nothing for bingo. An unknown
    // code such as "9999" has no effect. Only "0111" stops the watchdog.
    const Case cases[] = {
        {"0110", "getUserData", {"updateUserData"}, false},
        {"0111", "logOut", {"exitToLobby", "hideBusyIndicator", "showDoubleLogin"}, true},
        {"0102",
         "getCards",
         {"markUserBlocked", "logOut(toLobby)", "hideBusyIndicator",
          "showMessage systemdialog_user_blocked_description"},
         false},
        {"1101", "getUserData", {"hideBusyIndicator", "showGameUpdating"}, false},
        {"0004",
         "bingo",
         {"showMessage systemdialog_no_more_bingo_description / systemdialog_no_more_bingo_title"},
         false},
        {"0001",
         "bingo",
         {"showMessage systemdialog_no_more_bingo_description / systemdialog_no_more_bingo_title"},
         false},
        {"0004", "getCards", {}, false},
        {"0002", "getCards", {"logOutToWaitingRoom"}, false},
        {"0002", "bingo", {}, false},
        {"9999", "getUserData", {}, false},
    };
    // The state decides the first row for "0111": exitToLobby is expected there because the player
    // is in a machine.
    GameFacade::model()->setState(GameState::GAME);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.request);
        calls.clear();
        arm();
        Game::handleError(c.code, c.request);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(armed(), !c.stopsWatchdog);
        GameFacade::httpServer()->stopRequestTimeout();
    }
    // In the lobby the double login does not leave for it again; an open dialog is left alone.
    GameFacade::model()->setState(GameState::LOBBY);
    calls.clear();
    Game::handleError("0111", "logOut");
    EXPECT_EQ(calls, (std::vector<std::string>{"hideBusyIndicator", "showDoubleLogin"}));
    // Replaces the fixture's answer for the rest of this test. With the double-login dialog
    // already open, the same error may not even hide the busy indicator again.
    ServerUiLinks::get().doubleLoginVisible = [] { return true; };
    calls.clear();
    Game::handleError("0111", "logOut");
    EXPECT_TRUE(calls.empty());
}

}  // namespace
