/*
 * Drives the lobby's ways out of a round and into a room against a broker on loopback. The fixture
 * replaces links the lobby calls with recorders, so a test triggers something on the lobby or the
 * dispatcher, waits with waitFor where the broker must answer, then reads counters and lists. A
 * plain log out runs in stages: the request, the refresh of the player and, after
 * USER_DATA_UPDATED, the announcement BROKER_LOGOUT_COMPLETED. The refresh is merely counted here,
 * so the tests dispatch that update themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "GameApi.h"
#include "GameFacade.h"
#include "controller/game/slots/server/Broker.h"
#include "controller/game/slots/server/ServerUiLinks.h"
#include "engine/data/SharedObjectManager.h"
#include "engine/events/ApplicationEventType.h"
#include "engine/transport/TransportLinks.h"
#include "engine/user/User.h"
#include "model/game/slots/GameModel.h"
#include "model/game/slots/GameState.h"
#include "model/game/slots/SlotOpenServices.h"
#include "support/GameDataFixtures.h"
#include "testserver/BrokerServer.h"
#include "testserver/GameApiServer.h"
#include "view/gui/lobby/LobbyFixture.h"
#include "view/gui/lobby/LobbyTandrimo.h"
#include "wiring/CoreWiring.h"
#include "wiring/LobbyWiring.h"

namespace {

// The lobby against the game server on loopback (one broker), the player's
// refresh, the double-login dialog and the busy indicator recorded.
class LobbyFlowsTest : public LobbyFixture {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        CoreWiring::gameApi();
        // Reads the user when it is called, so the key set a few lines below is the one it
        // returns.
        TransportLinks::authKey = [] { return Framework::user().authKey(); };
        api = std::make_unique<testserver::GameApiServer>(server);
        Settings::setSetting("SERVER_FOR_INITIAL_DATA", api->baseUrl());
        Settings::setSetting("UDID", "device-1");
        Settings::setSetting("NETWORK", "gst");
        Framework::user().set("authKey", "auth-key-1");
        broker = std::make_unique<testserver::BrokerServer>(server, *api);
        broker->addBroker(1, "/broker1/");
        // The brokers table goes into a copy, so the shared fixture data stays as it is for other
        // tests.
        rt::Value data = gamedatafx::serverGameData().deepCopy();
        data.set("brokers", broker->brokersTable());
        gamedatafx::useGameData(data);
        SharedObjectManager::init("air.test.slots");
        CoreWiring::engines();
        GameFacade::initialize();
        Broker::updateGameServerUrl(1);
        LobbyWiring::scenes();
        LobbyWiring::chooser();
        lobby = Lobby::getInstance();
        lobby->init();
        auto& ui = ServerUiLinks::get();
        ui.updateUserData = [this] { ++refreshes; };
        ui.doubleLoginVisible = [this] { return doubleLoginShown > 0; };
        ui.showDoubleLogin = [this] { ++doubleLoginShown; };
        ui.doubleLoginReboot = [this] { reboot = true; };
        LobbyLinks::get().hideBusyIndicator = [this](const std::string& a) { hiddenBusy.push_back(a); };
        SlotOpenServices::get().showMessageYesNo = [this](const SlotOpenServices::YesNo& box) {
            questions.push_back(box.message + "|" + box.yesLabel + "|" + box.noLabel + "|" +
                                (box.systemColors ? "system" : "alternative"));
        };
        for (auto name : {FwEventType::EXIT_APP, ApplicationEventType::LOBBY_REQUESTED,
                          ApplicationEventType::BROKER_LOGOUT_COMPLETED})
            Framework::addEventListener(name, [this, name](const FwEvent&) { raised.push_back(std::string(name)); });
    }
    void TearDown() override {
        // The fixture lets go of the lobby before the statics are reset, and both happen before
        // the base class stops the server.
        lobby.reset();
        rt::StaticState::resetAll();
        LobbyFixture::TearDown();
    }

    // Alternates between two clocks: up to 10 ms of pumping for replies from the network, then 100
    // ms of the run's own time for its timers. At most 300 rounds give the timers 30 s of run
    // time; the last call looks once more after the final advance.
    bool waitFor(const std::function<bool()>& done) {
        for (int i = 0; i < 300; ++i) {
            if (pumpUntil(run, done, 10)) return true;
            run.advance(100);
        }
        return done();
    }
    size_t logOuts() const { return broker->requests(1, "logOut").size(); }
    GameModel& model() { return *GameFacade::model(); }
    // The members of an object (0 for anything else).
    static size_t entries(const rt::Value& v) { return v.isObject() && v.members() ? v.members()->size() : 0; }
    // all_of holds for an empty list, so the list has to be non-empty as well for this to mean
    // anything.
    bool onlyLogOutHidden() const {
        return !hiddenBusy.empty() &&
               std::all_of(hiddenBusy.begin(), hiddenBusy.end(), [](const std::string& a) { return a == "LOG_OUT"; });
    }
    int count(const std::string& event) const {
        return static_cast<int>(std::count(raised.begin(), raised.end(), event));
    }

    // Members are destroyed in reverse order, so the broker, which is built on *api, goes before
    // it.
    std::unique_ptr<testserver::GameApiServer> api;
    std::unique_ptr<testserver::BrokerServer> broker;
    std::shared_ptr<Lobby> lobby;
    int refreshes = 0, doubleLoginShown = 0;
    bool reboot = false;
    std::vector<std::string> hiddenBusy, questions, raised;
};

TEST_F(LobbyFlowsTest, TheBackKeyActsByTheModelsState) {
    const std::string exitApp(FwEventType::EXIT_APP), lobbyRequested(ApplicationEventType::LOBBY_REQUESTED);
    struct Case {
        const char* state;  // "" for none yet
        bool tutorial;
        std::vector<std::string> raised;
        size_t questions, logOuts;
    };
    const Case cases[] = {
        {"", false, {}, 0, 0},
        {GameState::LOBBY, false, {exitApp}, 0, 0},
        {GameState::LOBBY, true, {exitApp}, 0, 0},
        {GameState::GAME, false, {lobbyRequested}, 0, 0},
        {GameState::GAME, true, {}, 1, 0},
        {GameState::CHOOSE_CARDS, false, {}, 0, 1},
        {GameState::CHOOSE_CARDS, true, {}, 1, 0},
    };
    // The row without a state has to stay first: it leaves the model untouched, while later rows
    // set a state that nothing clears.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.state) + (c.tutorial ? " in the tutorial" : ""));
        raised.clear();
        questions.clear();
        // The broker's record of requests grows over the rows, so a row is measured by what it
        // adds.
        const size_t before = logOuts();
        if (*c.state) model().setState(c.state);
        Framework::user().set("tutorialRunning", c.tutorial);
        Framework::dispatchEventWith(FwEventType::BACK_KEY_PRESSED);
        EXPECT_EQ(raised, c.raised);
        EXPECT_EQ(questions.size(), c.questions);
        if (c.questions) {
            EXPECT_EQ(questions[0], "sureToSkip2_?|CONFIRM_?|CANCEL_?|alternative");
        }
        // The request travels over the network, unlike the events and questions, which are there
        // as soon as the dispatch returns.
        EXPECT_TRUE(waitFor([&] { return logOuts() == before + c.logOuts; }));
    }
}

TEST_F(LobbyFlowsTest, ALogOutToTheLobbyEmptiesTheRoundThenRefreshesAndAnnouncesOnce) {
    model().cards = rt::Value::object({{"1", 5}});
    model().winners = rt::Value::object({{"a", 1}});
    lobby->logOut(true);
    lobby->logOut(true);  // overlapping: one announcement
    // Both calls send a request and ask for a refresh; what must not double is the announcement,
    // so the update is dispatched twice below and counted once.
    ASSERT_TRUE(waitFor([&] { return refreshes == 2; }));
    EXPECT_EQ(logOuts(), 2u);
    EXPECT_FALSE(broker->requests(1, "logOut")[0].params.count("force"));
    // Emptied means an object with no members, not a null: entries gives 0 for both, hence the
    // check on the type.
    EXPECT_TRUE(model().cards.isObject() && entries(model().cards) == 0);
    EXPECT_TRUE(model().winners.isObject() && entries(model().winners) == 0);
    EXPECT_EQ(count(std::string(ApplicationEventType::BROKER_LOGOUT_COMPLETED)), 0);  // waits for the refreshed player
    Framework::dispatchEventWith(FwEventType::USER_DATA_UPDATED);
    Framework::dispatchEventWith(FwEventType::USER_DATA_UPDATED);
    EXPECT_EQ(count(std::string(ApplicationEventType::BROKER_LOGOUT_COMPLETED)), 1);
    EXPECT_TRUE(onlyLogOutHidden());  // and the lobby scene shown hides it again
}

TEST_F(LobbyFlowsTest, ALogOutNotToTheLobbyKeepsTheRoundData) {
    model().cards = rt::Value::object({{"1", 5}});
    lobby->logOut(false);
    ASSERT_TRUE(waitFor([&] { return refreshes == 1; }));
    // The one card survives, while the refresh and the announcement happen as they do on the way
    // to the lobby.
    EXPECT_EQ(entries(model().cards), 1u);
    Framework::dispatchEventWith(FwEventType::USER_DATA_UPDATED);
    EXPECT_EQ(count(std::string(ApplicationEventType::BROKER_LOGOUT_COMPLETED)), 1);
}

TEST_F(LobbyFlowsTest, AForcedLogOutClearsTheRoundAndCallsBackWithoutARefresh) {
    model().winners = rt::Value::object({{"a", 1}});
    lobby->forceLogOut();
    ASSERT_TRUE(waitFor([&] { return entries(model().winners) == 0; }));
    ASSERT_EQ(logOuts(), 1u);
    auto req = broker->requests(1, "logOut")[0];
    ASSERT_TRUE(req.params.count("force"));
    EXPECT_EQ(req.params.find("force")->second, "1");
    bool called = false;
    lobby->forceLogOut([&] { called = true; });
    ASSERT_TRUE(waitFor([&] { return called; }));
    run.advance(100);
    // Unlike logOut, the forced one neither asks for a refresh nor raises a recorded event; the
    // callback is what tells the caller.
    EXPECT_EQ(refreshes, 0);
    EXPECT_TRUE(raised.empty());
}

TEST_F(LobbyFlowsTest, ExitToLobbyAnnouncesWithoutARequest) {
    model().setState(GameState::LOBBY);
    lobby->exitToLobby();
    EXPECT_EQ(count(std::string(ApplicationEventType::BROKER_LOGOUT_COMPLETED)), 1);
    EXPECT_TRUE(onlyLogOutHidden());
    run.advance(200);
    EXPECT_EQ(logOuts(), 0u);
}

TEST_F(LobbyFlowsTest, TheGameServersLogOutsReachTheLobby) {
    // Goes through the links instead of the lobby; the fixture leaves these two as they were
    // wired. One plain and one forced log out make the two requests.
    ServerUiLinks::get().logOut(true);
    ASSERT_TRUE(waitFor([&] { return refreshes == 1; }));
    bool moved = false;
    ServerUiLinks::get().forceLogOut([&] { moved = true; });
    ASSERT_TRUE(waitFor([&] { return moved; }));
    EXPECT_EQ(logOuts(), 2u);
}

TEST_F(LobbyFlowsTest, ASecondInstanceShowsTheDoubleLoginOnceAndAlwaysSetsItToReload) {
    lobby->initializeDialogsFinish();  // registers the second-instance listener
    Framework::dispatchEventWith(FwEventType::FRAMEWORK_DOUBLE_WINDOW);
    EXPECT_EQ(doubleLoginShown, 1);
    EXPECT_TRUE(reboot);
    // Cleared to show that the second event sets it again although no new dialog is shown.
    reboot = false;
    Framework::dispatchEventWith(FwEventType::FRAMEWORK_DOUBLE_WINDOW);
    EXPECT_EQ(doubleLoginShown, 1);  // visible already
    EXPECT_TRUE(reboot);
}

TEST_F(LobbyFlowsTest, ThePlayClickLocksForTenSecondsAndStoresTheRoom) {
    lobby->onButtonPlayClick("hall_x", 7);
    EXPECT_EQ(model().roomId, 7);
    // No bingo hall is registered in this product: the model keeps a default record.
    ASSERT_TRUE(model().currentHallData);
    EXPECT_EQ(model().currentHallData->id(), -1);
    EXPECT_EQ(model().currentHallData->allowed_level(), 1);
    const unsigned first = lobby->interactionTimeout;
    EXPECT_NE(first, 0u);
    lobby->interactionTurnOff();  // a second one replaces the pending timer
    EXPECT_NE(lobby->interactionTimeout, first);
    EXPECT_FALSE(run.timerActive(first));
    const unsigned second = lobby->interactionTimeout;
    // One millisecond short of the limit the lock still holds; two more take it past the limit,
    // where the timer is gone and the handle is back to 0, the value for no lock.
    run.advance(Lobby::INTERACTION_LOCK_MS - 1);
    EXPECT_TRUE(run.timerActive(second));
    run.advance(2);
    EXPECT_EQ(lobby->interactionTimeout, 0u);
    EXPECT_FALSE(run.timerActive(second));
    lobby->interactionTurnOff();
    const unsigned third = lobby->interactionTimeout;
    // Unlocking by hand cancels the timer as well, so it cannot fire into a later lock.
    lobby->interactionTurnOn();
    EXPECT_EQ(lobby->interactionTimeout, 0u);
    EXPECT_FALSE(run.timerActive(third));
}

TEST_F(LobbyFlowsTest, ARoomThatIsNotReadyShowsTheFailureAndUnlocks) {
    // Locked first, so that the 0 below comes from onRoomReady and not from the initial state.
    lobby->interactionTurnOff();
    lobby->onRoomReady(false);
    EXPECT_EQ(lobby->interactionTimeout, 0u);
    EXPECT_EQ(messages, std::vector<std::string>{"error/failedToLoadData/ok"});
    // A blocked player goes no further; otherwise the default hall lets the
    // room ask for the player's data.
    model().isUserBlocked = true;
    lobby->onRoomReady(true);
    EXPECT_EQ(refreshes, 0);
    model().isUserBlocked = false;
    lobby->onRoomReady(true);
    EXPECT_EQ(refreshes, 1);
}

}  // namespace
