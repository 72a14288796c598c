/*
 * Checks the game facade against a local test server: the requests it sends, the watchdog that
 * reports a silent server, and how its members are built and dropped. The first group starts the
 * facade, sends through GameFacade::request(), and reads back what arrived at the brokers and the
 * game API. Time is virtual, so tests alternate socket pumping with steps of the clock, and twenty
 * seconds of silence cost little real time. The second group calls GameFacade::initialize itself,
 * because the moment and number of those calls are under test. The facade is reached through
 * static calls, so the fixture resets static state before and after each test.
 */
#include <stdexcept>

#include "Framework.h"
#include "controller/common/AchievementsManagerSlots.h"
#include "controller/game/slots/server/GameServerFixture.h"
#include "engine/scene/SceneLinks.h"
#include "engine/scene/SceneManager.h"
#include "engine/transport/HttpLogger.h"
#include "engine/user/FwUser.h"
#include "model/game/slots/GameModel.h"
#include "model/game/slots/HallManager.h"
#include "model/game/slots/ScenarioManager.h"
#include "model/game/slots/tournaments/TournamentManager.h"
#include "network/HourlyBonus.h"
#include "network/WheelDailyBonus.h"
#include "support/GameLinks.h"

using rt::Value;

namespace {

// A time-out shows in two places: an event dispatched inside the client and an exception report at
// the game API. The helpers count them apart, since the report has to cross a socket and can
// arrive later than the event.
class GameFacadeTest : public GameServerTest {
protected:
    // Records every expiry's payload.
    std::shared_ptr<std::vector<Value>> recordExpiries() {
        // The listener holds its own share of the vector, so an event dispatched after the test
        // body has returned still writes to live memory. Call this before the request under test,
        // as earlier expiries are not seen.
        auto log = std::make_shared<std::vector<Value>>();
        EventDispatcherFW::addEventListener(HttpServerProvider::REQUEST_TIMEOUT_COMPLETED,
                                            [log](const FwEvent& e) { log->push_back(e.data); });
        return log;
    }
    // Counts what the API server received, not what the client believes it sent. The filter on the
    // type keeps exception reports of another kind out of the totals.
    size_t timeoutReports() const {
        size_t n = 0;
        for (const auto& c : api->calls("general", "exception"))
            if (c.param("type") == "request_timeout") ++n;
        return n;
    }
};

// With ten failures planned, requests 1 to 10 fail and the eleventh is answered, so the answer
// comes on the last retry allowed. With eleven failures the retries run out first. A change to the
// retry limit has to change both fault counts and the totals 11 and 22.
TEST_F(GameFacadeTest, UpdateUserDataIsAGetToTheBrokerWithTheBrokerFieldsRetriedUpToTenTimes) {
    startFacade();
    server.fault("/broker1/updateUserData", {testserver::Fault::Kind::Fail, 0, 500, 10});
    Value answer;
    GameFacade::request()->updateUserData(1, [&](const Value& a) { answer = a; });
    // waitFor also moves the clock, so a retry that waits on a timer gets its chance to be sent.
    ASSERT_TRUE(waitFor([&] { return !answer.isUndefined(); }, 15000));
    EXPECT_NE(answer.toString().find("userData"), std::string::npos) << answer.dump();

    // The loop covers the retries as well as the first send, so a retry that lost the key or a
    // common field fails here.
    auto sent = broker->requests(1, "updateUserData");
    ASSERT_EQ(sent.size(), 11u) << "one send and ten retries";
    for (const auto& r : sent) {
        EXPECT_EQ(r.method, "GET");
        EXPECT_EQ(r.param("CSID"), KEY);
        EXPECT_EQ(r.param("screenType"), "screen_type_small");
        EXPECT_EQ(r.param("pv"), "3");
        EXPECT_EQ(r.param("setUdid"), "1");
        EXPECT_FALSE(r.param("r").empty());
    }
    // Eleven failures: the answer never comes, and nothing is tried after the tenth retry.
    server.fault("/broker1/updateUserData", {testserver::Fault::Kind::Fail, 0, 500, 11});
    bool answered = false;
    GameFacade::request()->updateUserData(1, [&](const Value&) { answered = true; });
    // Hits add up over both halves: 11 from the first and 11 from this one make 22.
    waitFor([&] { return hits(1, "updateUserData") == 22; }, 15000);
    // A condition that never holds turns waitFor into a plain wait. In these three virtual seconds
    // a further attempt would show up as hit 23.
    waitFor([] { return false; }, 3000);
    EXPECT_EQ(hits(1, "updateUserData"), 22u);
    EXPECT_FALSE(answered);
}

// The key travels as the CSID parameter, so an address written out whole would carry it along. One
// request is answered and one stays silent, so the searches run after both outcomes and after a
// time-out report.
TEST_F(GameFacadeTest, TheAuthKeyNeverReachesTheLogsOrTheTimeoutReport) {
    startFacade();
    broker->silence("logOut");
    Value answer;
    GameFacade::request()->updateUserData(0, [&](const Value& a) { answer = a; });
    ASSERT_TRUE(pumpUntil(run, [&] { return !answer.isUndefined(); }));
    GameFacade::request()->logOut(1);
    // The wait ends when the report has reached the API, and its limit of 30 seconds leaves room
    // beyond the watchdog's twenty.
    ASSERT_TRUE(waitFor([&] { return timeoutReports() == 1; }, 30000));

    EXPECT_EQ(Debug::getAllLog().find(KEY), std::string::npos);
    for (const auto& record : HttpLogger::requestsLog())
        EXPECT_EQ(record.toValue().dump().find(KEY), std::string::npos);
    for (const auto& [id, record] : HttpLogger::notCompleatedRequestsLog())
        EXPECT_EQ(record.toValue().dump().find(KEY), std::string::npos);
    auto reports = api->calls("general", "exception");
    // Without this check an empty list would let the loop pass with nothing examined.
    ASSERT_FALSE(reports.empty());
    for (const auto& r : reports) {
        EXPECT_EQ(r.param("e").find(KEY), std::string::npos) << r.param("e");
        EXPECT_EQ(r.param("data").find(KEY), std::string::npos);
    }
    // The framed report in the log carries the request log: the address is
    // there, the key's value is not.
    const std::string log = Debug::getAllLog();
    // These two positive searches also show that the log holds the request at all; the search for
    // the key would succeed on an empty log too.
    EXPECT_NE(log.find("request_timeout"), std::string::npos);
    EXPECT_NE(log.find("broker1/logOut"), std::string::npos);
}

// One watchdog serves the provider: the first send arms it, and a send made while it runs neither
// restarts it nor replaces the arguments it holds.
TEST_F(GameFacadeTest, TwoRequestsFiveSecondsApartGiveOneExpiryAtTwentySecondsWithTheFirstsArguments) {
    startFacade();
    broker->silence("updateUserData");
    broker->silence("logOut");
    auto expiries = recordExpiries();
    GameFacade::request()->updateUserData(7);
    pumpUntil(run, [&] { return hits(1, "updateUserData") == 1; });
    run.advance(5000);
    GameFacade::request()->logOut(1);
    pumpUntil(run, [&] { return hits(1, "logOut") == 1; });
    // 5000 + 14999 = 19999 ms since the first send, one short of the limit; the single millisecond
    // below completes the twenty seconds.
    run.advance(14999);
    EXPECT_TRUE(expiries->empty());
    run.advance(1);
    ASSERT_EQ(expiries->size(), 1u);
    // The payload's args describe the send to repeat: the request name at 0, its own fields at 1,
    // the retry count at 3. The 7 can only come from the first request, as logOut was given 1.
    const Value args = (*expiries)[0]["args"];
    EXPECT_EQ(args[0].toString(), "updateUserData");
    EXPECT_EQ(args[1]["setUdid"].toInt(), 7);
    EXPECT_EQ(args[3].toInt(), HttpServerProvider::USER_DATA_RETRIES);
    // A watchdog started by the second request at 5000 would expire at 25000, well inside this
    // extra minute.
    run.advance(60000);
    EXPECT_EQ(expiries->size(), 1u) << "the second request never armed a watchdog of its own";
}

TEST_F(GameFacadeTest, TwentySecondsOfSilenceGiveOneReportAndOneEventAndTheEventRepeatsTheRequest) {
    startFacade();
    broker->silence("updateUserData");
    auto expiries = recordExpiries();
    GameFacade::request()->updateUserData(1);
    ASSERT_TRUE(pumpUntil(run, [&] { return hits(1, "updateUserData") == 1; }));
    ASSERT_TRUE(waitFor([&] { return !expiries->empty() && timeoutReports() == 1; }, 30000));
    // Five more quiet seconds let a second event or report show up before the counts are compared
    // exactly.
    waitFor([] { return false; }, 5000);
    EXPECT_EQ(expiries->size(), 1u);
    EXPECT_EQ(timeoutReports(), 1u);
    // An expiry uses the watchdog up; it stays off until another send arms it.
    EXPECT_FALSE(GameFacade::httpServer()->isRequestTimeoutSet());

    // The payload sends the same request again, with a fresh stamp, and arms the watchdog anew.
    const std::string firstStamp = broker->requests(1, "updateUserData")[0].param("r");
    run.advance(1);
    // The first call sends and returns true, the second returns false. The hit count of 2 below
    // confirms that one expiry cannot put two copies on the wire.
    EXPECT_TRUE(HttpServerProvider::repeat(expiries->front()));
    EXPECT_FALSE(HttpServerProvider::repeat(expiries->front())) << "each expiry repeats once";
    ASSERT_TRUE(pumpUntil(run, [&] { return hits(1, "updateUserData") == 2; }));
    EXPECT_NE(broker->requests(1, "updateUserData")[1].param("r"), firstStamp);
    EXPECT_TRUE(GameFacade::httpServer()->isRequestTimeoutSet());
}

TEST_F(GameFacadeTest, AnExpiryWhileBlockedGivesNeitherReportNorEvent) {
    startFacade();
    broker->silence("updateUserData");
    auto expiries = recordExpiries();
    GameFacade::request()->updateUserData(1);
    ASSERT_TRUE(pumpUntil(run, [&] { return hits(1, "updateUserData") == 1; }));
    // Set once the request has arrived, so that the block bears on the expiry and not on the send.
    Http::BLOCK = true;
    // The clock passes 25 seconds in steps of 500 ms, so the twenty-second limit is certainly
    // behind when the checks run.
    waitFor([] { return false; }, 25000, 500);
    EXPECT_TRUE(expiries->empty());
    EXPECT_EQ(timeoutReports(), 0u);
    // The blocked expiry is swallowed but still spends the watchdog, so it does not fire later
    // when the block ends.
    EXPECT_FALSE(GameFacade::httpServer()->isRequestTimeoutSet());
}

TEST_F(GameFacadeTest, AnsweredRequestsDisarmTheWatchdogThroughClearRequestTimeout) {
    startFacade();
    auto expiries = recordExpiries();
    Value answer;
    GameFacade::request()->updateUserData(1, [&](const Value& a) {
        // The answer's callback does the disarming, by handing the answer to
        // Game::clearRequestTimeout.
        Game::clearRequestTimeout(a);
        answer = a;
    });
    // Checked before any pumping: the send itself arms the watchdog, ahead of the answer.
    EXPECT_TRUE(GameFacade::httpServer()->isRequestTimeoutSet());
    ASSERT_TRUE(pumpUntil(run, [&] { return !answer.isUndefined(); }));
    EXPECT_FALSE(GameFacade::httpServer()->isRequestTimeoutSet());
    run.advance(30000);
    EXPECT_TRUE(expiries->empty());
}

TEST_F(GameFacadeTest, TheBrokerSwitchMovesLaterRequestsToTheNewAddress) {
    startFacade();
    EXPECT_EQ(Broker::URL(), "http://127.0.0.1:" + std::to_string(server.port()) + "/broker1/");
    // Listening starts after startFacade, so the address set there is not among the events
    // counted.
    auto events = recordEvents({ApplicationEventType::BROKER_CHANGED});
    Broker::updateGameServerUrl(2);
    ASSERT_TRUE(pumpUntil(run, [&] { return events->size() == 1; }));
    // The old broker receives a forced logOut and the API learns the new id. A count of one also
    // shows that setting the first address sent broker 1 no logOut.
    ASSERT_EQ(hits(1, "logOut"), 1u);
    EXPECT_EQ(broker->requests(1, "logOut")[0].param("force"), "1");
    ASSERT_EQ(api->calls("game", "updateUsersBroker").size(), 1u);
    EXPECT_EQ(api->calls("game", "updateUsersBroker")[0].param("newBrokerId"), "2");
    // The server's record of the player and the client's own user must agree on the new id.
    EXPECT_EQ(broker->playerBroker(), 2);
    EXPECT_EQ(Framework::user().get("brokerId").toInt(), 2);
    EXPECT_FALSE(GameFacade::httpServer()->isRequestTimeoutSet());

    Value answer;
    GameFacade::request()->updateUserData(1, [&](const Value& a) { answer = a; });
    ASSERT_TRUE(pumpUntil(run, [&] { return !answer.isUndefined(); }));
    // Both brokers are counted, so a request sent to the old address, or to both, would be
    // noticed.
    EXPECT_EQ(hits(2, "updateUserData"), 1u);
    EXPECT_EQ(hits(1, "updateUserData"), 0u);
}

// --- creation ---

class GameFacadeCreation : public GameServerTest {
protected:
    // Leaves GameFacade::initialize to the tests. The base set-up goes first because it begins by
    // resetting static state.
    void SetUp() override {
        GameServerTest::SetUp();
        testsupport::sceneLinks();  // as the program wires it at start
        testsupport::engines();
    }
};

// An own player whose achievement counters cannot be read: the achievements
// manager, built after the scene manager, fails there.
class UnreadableCounters : public FwUser {
public:
    // One name throws and the other reads go through to FwUser, so members built earlier find a
    // normal player.
    rt::Value get(std::string_view name) override {
        if (name == "achievementsCounters") throw std::runtime_error("achievements unreadable");
        return FwUser::get(name);
    }
};

TEST_F(GameFacadeCreation, MembersAreCreatedInOrder) {
    GameFacade::initialize();
    EXPECT_NE(GameFacade::parser(), nullptr);
    EXPECT_NE(GameFacade::achievementsManager(), nullptr);
    // ASSERT where the pointer is used next: a null member then ends the test instead of crashing
    // the run.
    ASSERT_NE(GameFacade::wheelDailyBonus(), nullptr);
    EXPECT_EQ(GameFacade::wheelDailyBonus()->getWheelConfig(1).size(), 16u) << "the game data's wheel 1";
    EXPECT_NE(GameFacade::hourlyBonus(), nullptr);
    EXPECT_NE(GameFacade::levels(), nullptr);
    EXPECT_NE(GameFacade::vips(), nullptr);
    EXPECT_NE(GameFacade::tournament(), nullptr);
    EXPECT_TRUE(GameFacade::initialized());
    ASSERT_NE(GameFacade::model(), nullptr);
    ASSERT_NE(GameFacade::request(), nullptr);
    EXPECT_NE(GameFacade::emulator(), nullptr);
    EXPECT_NE(GameFacade::httpServer(), nullptr);
    ASSERT_NE(GameFacade::halls(), nullptr);
    EXPECT_NE(GameFacade::halls()->getHallById(1), nullptr);
    ASSERT_NE(GameFacade::scenarioManager(), nullptr);
    EXPECT_NE(SlotConfigRegistry::getConfigById(1), nullptr) << "machine configurations come last";
    ASSERT_NE(GameFacade::sceneManager(), nullptr);
    EXPECT_EQ(GameFacade::sceneManager()->scenes().size(), 5u);
    EXPECT_EQ(SceneLinks::get().user(), &Framework::user());  // the scenes reach the own player
}

// The saved pointers are compared by address, so a member rebuilt with equal contents would still
// be caught.
TEST_F(GameFacadeCreation, ASecondInitializeKeepsEveryMemberAndWarnsEachTime) {
    GameFacade::initialize();
    GameModel* model = GameFacade::model();
    IRequestProvider* request = GameFacade::request();
    HallManager* halls = GameFacade::halls();
    SceneManager* scenes = GameFacade::sceneManager();
    HourlyBonus* hourly = GameFacade::hourlyBonus();
    AchievementsManagerSlots* achievements = GameFacade::achievementsManager();
    GameFacade::initialize();
    GameFacade::initialize();
    EXPECT_EQ(GameFacade::model(), model);
    EXPECT_EQ(GameFacade::request(), request);
    EXPECT_EQ(GameFacade::halls(), halls);
    EXPECT_EQ(GameFacade::sceneManager(), scenes);
    EXPECT_EQ(GameFacade::hourlyBonus(), hourly);
    EXPECT_EQ(GameFacade::achievementsManager(), achievements);
    const std::string log = Debug::getAllLog();
    const std::string warning = "GameFacade::initialize - the facade has been already initialized";
    size_t n = 0;
    // Each search resumes one character past the last match. Three initialize calls must give two
    // warnings, as the first call is the legitimate one.
    for (size_t at = log.find(warning); at != std::string::npos; at = log.find(warning, at + 1)) ++n;
    EXPECT_EQ(n, 2u);
}

TEST_F(GameFacadeCreation, FinalizeBeforeInitializeOnlyWarnsAndFinalizeDropsTheMembers) {
    GameFacade::finalize();
    EXPECT_NE(Debug::getAllLog().find("GameFacade::finalize - the facade has not been initialized yet"),
              std::string::npos);
    EXPECT_FALSE(GameFacade::initialized());

    GameFacade::initialize();
    // Saved before finalize to tell members that survive from members that are made again by the
    // next initialize.
    TournamentManager* tournament = GameFacade::tournament();
    HourlyBonus* hourly = GameFacade::hourlyBonus();
    WheelDailyBonus* wheel = GameFacade::wheelDailyBonus();
    GameFacade::finalize();
    EXPECT_FALSE(GameFacade::initialized());
    EXPECT_EQ(GameFacade::model(), nullptr);
    EXPECT_EQ(GameFacade::request(), nullptr);
    EXPECT_EQ(GameFacade::halls(), nullptr);
    EXPECT_EQ(GameFacade::sceneManager(), nullptr);
    EXPECT_EQ(GameFacade::scenarioManager(), nullptr);
    EXPECT_EQ(GameFacade::levels(), nullptr);
    EXPECT_EQ(GameFacade::vips(), nullptr);
    EXPECT_EQ(GameFacade::achievementsManager(), nullptr);
    EXPECT_EQ(GameFacade::parser(), nullptr);
    EXPECT_EQ(GameFacade::hourlyBonus(), hourly) << "the hourly bonus stays";
    EXPECT_EQ(GameFacade::wheelDailyBonus(), wheel) << "and the daily wheel";
    GameFacade::initialize();
    EXPECT_EQ(GameFacade::hourlyBonus(), hourly) << "and is not made twice";
    EXPECT_EQ(&TournamentManager::getInstance(), tournament) << "the tournaments stay";
}

// The checks split the members around the point of failure: model, request, scene manager and
// parser exist already, while the achievements manager and what follows it stay null.
TEST_F(GameFacadeCreation, AnErrorWhileAMemberIsBuiltEndsInitializeThere) {
    Framework::setUser(std::make_shared<UnreadableCounters>());
    EXPECT_THROW(GameFacade::initialize(), std::runtime_error);
    // The flag is true even though initialize threw, so initialized() does not promise that every
    // member exists.
    EXPECT_TRUE(GameFacade::initialized());
    EXPECT_NE(GameFacade::model(), nullptr);
    EXPECT_NE(GameFacade::request(), nullptr);
    EXPECT_NE(GameFacade::sceneManager(), nullptr);
    EXPECT_EQ(GameFacade::halls(), nullptr);
    EXPECT_EQ(GameFacade::wheelDailyBonus(), nullptr);
    EXPECT_EQ(GameFacade::hourlyBonus(), nullptr);
    EXPECT_EQ(GameFacade::tournament(), nullptr);
    EXPECT_EQ(GameFacade::scenarioManager(), nullptr);
    EXPECT_NE(GameFacade::parser(), nullptr);
    EXPECT_EQ(GameFacade::achievementsManager(), nullptr);
}

TEST_F(GameFacadeCreation, AMachineWithMalformedRulesIsBuiltWithoutRulesAndTheFacadeCompletes) {
    // A deep copy, so the broken rules do not leak into the data the copy was taken from.
    Value data = Settings::GAME_DATA.deepCopy();
    // The text opens two braces and closes neither, so it cannot parse as JSON. It must be in
    // place before initialize, which builds the halls.
    data["halls"]["4"]["settings"].set("RULES", "{\"1\": {");
    gamedatafx::useGameData(data);
    GameFacade::initialize();
    EXPECT_NE(GameFacade::achievementsManager(), nullptr);  // initialize ran to its end
    ASSERT_NE(GameFacade::halls(), nullptr);
    ASSERT_NE(GameFacade::halls()->getHallById(4), nullptr);
    // Unreadable rules become undefined for hall 4 alone; hall 1 and the members built later are
    // still there.
    EXPECT_TRUE(GameFacade::halls()->getHallById(4)->rules().isUndefined());
    EXPECT_NE(GameFacade::halls()->getHallById(1), nullptr);
    EXPECT_NE(GameFacade::scenarioManager(), nullptr);
    EXPECT_NE(SlotConfigRegistry::getConfigById(1), nullptr);
}

}  // namespace
