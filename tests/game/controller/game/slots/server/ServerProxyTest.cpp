/*
 * Checks how game-server calls are routed, postponed and closed down, and how the broker address
 * and state follow the game data and the server's answers. The proxy tests start the facade in
 * their set-up, while the broker tests start from the plain game-server fixture and add what they
 * need. Calls go out through the proxy, the facade or Broker, and the effect is read back from
 * recorded events, from the test server's request lists or from static getters. Answers arrive on
 * later loop turns, so positive checks wait with pumpUntil, and checks that nothing happened call
 * settle() first where a late request could still show.
 */
#include "controller/game/slots/server/GameServerFixture.h"
#include "controller/game/slots/server/PendingRequestProvider.h"
#include "controller/game/slots/server/ServerProxy.h"
#include "controller/game/slots/server/SocketServerProvider.h"
#include "support/GameLinks.h"

using rt::Value;

namespace {

class ServerProxyTest : public GameServerTest {
protected:
    // The base set-up runs first and the facade starts on top of it; the log-out test sends its
    // call through GameFacade::request().
    void SetUp() override {
        GameServerTest::SetUp();
        startFacade();
    }
};

TEST_F(ServerProxyTest, AfterConstructionTheHttpProviderIsChosenAndNothingWaits) {
    ServerProxy proxy;
    EXPECT_FALSE(proxy.isSuspended());
    // Nothing has been suspended yet, so there is no list at all: the pointer is null, not a
    // pointer to an empty list.
    EXPECT_EQ(proxy.pendingRequests(), nullptr);
    EXPECT_NE(proxy.httpServer(), nullptr);
    EXPECT_NE(proxy.emulator(), nullptr);
    // A later connection event is not heard.
    EventDispatcherFW::dispatchEventWith(SocketServerProvider::CONNECTION_FAILED, Value::object({{"server", 1}}));
    EventDispatcherFW::dispatchEventWith(SocketServerProvider::CONNECTED, Value::object({{"server", 1}}));
    // The missing log text is how the test sees that neither event led to a second provider
    // assignment.
    EXPECT_EQ(Debug::getAllLog().find("game server has already been assigned"), std::string::npos);
}

TEST_F(ServerProxyTest, LogOutReachesTheBrokerWithItsForceWhetherOrNotTheEmulatorIsInBetween) {
    // A count of 0 makes isNoobRound() true and 2 makes it false, so the same call is sent down
    // both routes.
    for (Value count : {Value(0), Value(2)}) {
        SCOPED_TRACE(count.dump());
        Framework::user().set("noobRoundsCount", count);
        ASSERT_EQ(Game::isNoobRound(), count.toInt() == 0);
        // The hits of the first pass are still counted in the second, so each pass compares with
        // its own starting number.
        const size_t before = hits(1, "logOut");
        Value answer;
        GameFacade::request()->logOut(1, [&](const Value& a) { answer = a; });
        // The answer starts undefined, so whatever value the callback delivers ends the wait.
        ASSERT_TRUE(pumpUntil(run, [&] { return !answer.isUndefined(); }));
        ASSERT_EQ(hits(1, "logOut"), before + 1);
        EXPECT_EQ(broker->requests(1, "logOut").back().param("force"), "1");
    }
}

TEST_F(ServerProxyTest, CloseDisarmsTheWatchdogAndLetsGoOfBothProviders) {
    ServerProxy proxy;
    proxy.logOut(0);
    // The log-out arms the request timeout, so close() is called while the timeout is still set.
    ASSERT_TRUE(proxy.httpServer()->isRequestTimeoutSet());
    proxy.close();
    EXPECT_EQ(proxy.httpServer(), nullptr);
    EXPECT_EQ(proxy.emulator(), nullptr);
    proxy.logOut(0);  // goes nowhere
}

// The postponing base on its own: suspended calls, replayed in order.
class Postponing : public PendingRequestProvider {
public:
    // The flag decides what remains of the list: after a replay a provider built with false has
    // none, while one built with true still has its emptied list after close().
    explicit Postponing(bool permanent) : PendingRequestProvider(permanent) {}
    using PendingRequestProvider::resume;
    using PendingRequestProvider::suspend;
    // Calls that really ran, in order; a postponed call shows up here when it is replayed.
    std::vector<std::string> seen;
    void getUserData(int setUdid, Callback cb = {}) override {
        // A suspended call is handed to the base, which queues it. The replay comes back through
        // this same method, so suspended() must be false by then or the call would be queued
        // again.
        if (suspended()) return PendingRequestProvider::getUserData(setUdid, cb);
        seen.push_back("getUserData " + std::to_string(setUdid));
        if (cb) cb(Value(setUdid));
    }
    void logOut(int force, Callback cb = {}) override {
        if (suspended()) return PendingRequestProvider::logOut(force, cb);
        seen.push_back("logOut " + std::to_string(force));
    }
};

TEST_F(ServerProxyTest, PostponedCallsAreReplayedOnceEachInArrivalOrder) {
    Postponing p(false);
    p.suspend();
    int answered = 0;
    p.getUserData(3, [&](const Value& v) { answered = v.toInt(); });
    p.logOut(1);
    p.getUserData(4);
    ASSERT_NE(p.pendingRequests(), nullptr);
    ASSERT_EQ(p.pendingRequests()->size(), 3u);
    EXPECT_EQ(p.pendingRequests()->front().name, "getUserData");
    // The entry keeps the name and the plain arguments; the callback is not among them.
    EXPECT_EQ(p.pendingRequests()->front().arguments, Value::array({3}));
    EXPECT_TRUE(p.seen.empty());
    // The queue holds getUserData 3, logOut 1, getUserData 4. Replaying it fills "seen" in that
    // order and the first call's callback sets "answered" to 3; the second resume() below finds no
    // list and adds nothing.
    p.resume();
    EXPECT_EQ(p.seen, (std::vector<std::string>{"getUserData 3", "logOut 1", "getUserData 4"}));
    EXPECT_EQ(answered, 3);
    EXPECT_EQ(p.pendingRequests(), nullptr) << "a provider that is not permanent drops its list";
    p.resume();
    EXPECT_EQ(p.seen.size(), 3u);
}

TEST_F(ServerProxyTest, ClosingAPermanentProviderDropsItsCallsWithoutRunningThem) {
    Postponing p(true);
    p.suspend();
    p.logOut(1);
    p.close();
    // close() has already emptied the queue, so resuming has nothing left to run.
    p.resume();
    EXPECT_TRUE(p.seen.empty());
    ASSERT_NE(p.pendingRequests(), nullptr);
    EXPECT_TRUE(p.pendingRequests()->empty());
}

// --- the broker ---

class BrokerTest : public GameServerTest {};

TEST_F(BrokerTest, ThePlayersOwnBrokerIsSetAtOnceWithoutAServerCall) {
    auto events = recordEvents({ApplicationEventType::BROKER_CHANGED});
    Broker::updateGameServerUrl(1);
    // Checked without a loop turn in between: the event is raised before updateGameServerUrl
    // returns.
    EXPECT_EQ(events->size(), 1u);
    EXPECT_EQ(Broker::URL(), "http://127.0.0.1:" + std::to_string(server.port()) + "/broker1/");
    settle();
    EXPECT_EQ(hits(1, "logOut"), 0u);
    EXPECT_TRUE(api->calls("game").empty());
}

TEST_F(BrokerTest, SchemeAndHostRules) {
    // The copy keeps the edited broker table out of the current game data until useGameData
    // installs it.
    Value data = Settings::GAME_DATA.deepCopy();
    data.set("brokers", Value::object({{"1", Value::object({{"host", "b1.example"}, {"path", "/gs/"}})}}));
    gamedatafx::useGameData(data);
    SettingsMobile::initSettings(
        Value::object(
            {{"android", Value::object({{"PRODUCTION", Value::object({{"INITIAL_SERVER_RELEASE",
                                                                       "https://setup.example:8443/s/"}})}})}}),
        Value::object());
    struct Case {
        const char* mode;
        bool offline;
        const char* url;
    };
    const Case cases[] = {
        {"PRODUCTION", false, "http://b1.example/gs/"},
        {"LOCAL", false, "http://b1.example/gs/"},
        {"PRODUCTION", true, "http://setup.example/gs/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + (c.offline ? " offline" : ""));
        Settings::setSetting("MODE", c.mode);
        // PROTO is https in LOCAL mode, yet the expected address there is http, so PROTO does not
        // decide the scheme in that mode.
        Settings::setSetting("PROTO", std::string(c.mode) == "LOCAL" ? "https://" : "http://");
        Settings::OFFLINE_BEHAVIOR = c.offline;
        Broker::updateGameServerUrl(1);
        EXPECT_EQ(Broker::URL(), c.url);
    }
    // A setup server on its own port keeps it for the broker when the scheme stays.
    SettingsMobile::initSettings(
        Value::object(
            {{"android",
              Value::object({{"PRODUCTION", Value::object({{"INITIAL_SERVER_RELEASE", "http://127.0.0.1:8080/"}})}})}}),
        Value::object());
    Settings::setSetting("MODE", "PRODUCTION");
    Settings::setSetting("PROTO", "http://");
    Settings::OFFLINE_BEHAVIOR = true;
    // Here the setup address and PROTO are both http, so port 8080 is carried over.
    Broker::updateGameServerUrl(1);
    EXPECT_EQ(Broker::URL(), "http://127.0.0.1:8080/gs/");
}

TEST_F(BrokerTest, AnUnknownBrokerLeavesTheAddressButStillAnnouncesTheChange) {
    Broker::updateGameServerUrl(1);
    const std::string before = Broker::URL();
    auto events = recordEvents({ApplicationEventType::BROKER_CHANGED});
    testsupport::engines();
    GameFacade::initialize();
    Broker::updateGameServerUrl(9);
    // The event still comes, so code waiting for BROKER_CHANGED is not left hanging, although
    // address and brokerId stay those of broker 1.
    ASSERT_TRUE(pumpUntil(run, [&] { return events->size() == 1; }));
    EXPECT_EQ(Broker::URL(), before);
    EXPECT_EQ(Framework::user().get("brokerId").toInt(), 1);
}

TEST_F(BrokerTest, AMoveThatAsksForUserDataAnnouncesTheChangeOnlyAfterIt) {
    startFacade();
    broker->askUserDataOnMove(true);
    int asked = 0;
    // The link is replaced by a counter, so no user data arrives by itself and the test decides
    // when the update is finished.
    ServerUiLinks::get().updateUserData = [&] { ++asked; };
    auto events = recordEvents({ApplicationEventType::BROKER_CHANGED});
    Broker::updateGameServerUrl(2);
    ASSERT_TRUE(pumpUntil(run, [&] { return asked == 1; }));
    EXPECT_TRUE(events->empty());
    // The address has already moved to broker 2 while the event is still held back.
    EXPECT_NE(Broker::URL().find("/broker2/"), std::string::npos);
    EventDispatcherFW::dispatchEventWith(FwEventType::USER_DATA_UPDATED);
    EXPECT_EQ(events->size(), 1u);
    // The wait for user data is used up by the first update; a second one must not announce the
    // move again.
    EventDispatcherFW::dispatchEventWith(FwEventType::USER_DATA_UPDATED);
    EXPECT_EQ(events->size(), 1u);
}

TEST_F(BrokerTest, StateChecksRecheckWhileUpdating) {
    // One state per request: the first check and its two rechecks use the first three, the two
    // later checks take the last two. The first "active" follows "updating" and gives
    // BROKER_UPDATED, the next follows "active" and gives BROKER_ACTIVE.
    broker->setStates({"updating", "updating", "active", "active", "error"});
    auto events = recordEvents({ApplicationEventType::BROKER_UPDATING, ApplicationEventType::BROKER_UPDATED,
                                ApplicationEventType::BROKER_ACTIVE, ApplicationEventType::BROKER_ERROR});
    Broker::checkBrokerState();
    ASSERT_TRUE(pumpUntil(run, [&] { return events->size() == 1; }));
    EXPECT_EQ(Broker::STATE(), "updating");
    // The recheck is due 5000 ms after an "updating" answer: nothing at 4999, the second request
    // one millisecond later.
    run.advance(4999);
    settle();
    EXPECT_EQ(events->size(), 1u);
    run.advance(1);
    ASSERT_TRUE(pumpUntil(run, [&] { return events->size() == 2; }));
    run.advance(5000);
    ASSERT_TRUE(pumpUntil(run, [&] { return events->size() == 3; }));
    EXPECT_EQ(*events, (std::vector<std::string>{std::string(ApplicationEventType::BROKER_UPDATING),
                                                 std::string(ApplicationEventType::BROKER_UPDATING),
                                                 std::string(ApplicationEventType::BROKER_UPDATED)}));
    EXPECT_EQ(Broker::STATE(), "active");
    Broker::checkBrokerState();
    ASSERT_TRUE(pumpUntil(run, [&] { return events->size() == 4; }));
    EXPECT_EQ(events->back(), ApplicationEventType::BROKER_ACTIVE);
    Broker::checkBrokerState();  // "error": no event at all
    // With no event to wait for, the request count marks the end: three from the first check and
    // its rechecks plus two single checks make 5.
    ASSERT_TRUE(pumpUntil(run, [&] { return api->calls("game", "brokerState").size() == 5; }));
    settle();
    EXPECT_EQ(events->size(), 4u);
    EXPECT_EQ(api->calls("game", "brokerState")[0].param("brokerId"), "0") << "the configured id";
}

TEST_F(BrokerTest, AnAnswerWithoutStateIsABrokerError) {
    api->answer("game", "brokerState", "{}");
    auto events = recordEvents({ApplicationEventType::BROKER_ERROR});
    Broker::checkBrokerState();
    ASSERT_TRUE(pumpUntil(run, [&] { return events->size() == 1; }));
    // The failure shows in the event alone; STATE() does not turn into an error value.
    EXPECT_EQ(Broker::STATE(), "active");
}

}  // namespace
