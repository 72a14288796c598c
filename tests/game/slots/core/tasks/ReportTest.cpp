// The spin report on the wire, the handling of its answer and failures, the
// reward applied on the device and the server's values copied into the player.

#include "Framework.h"
#include "GameFacade.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/user/User.h"
#include "model/common/CommonVariables.h"
#include "model/game/slots/ScenarioManager.h"
#include "rt/core/StaticState.h"
#include "slots/core/tasks/SpinReportQueue.h"
#include "support/GameLinks.h"
#include "support/SpinFixture.h"

using namespace slotfx;

namespace {

class Report : public SpinFixture {
protected:
    void SetUp() override {
        SpinFixture::SetUp();
        SpinServices::get().clientVersion = [] { return std::string("1.000.133"); };
    }
    void TearDown() override {
        SpinFixture::TearDown();
        rt::StaticState::resetAll();
        CommonVariables::reset();
    }
    // The facade's scenarios: these ids known, the player's active list.
    ScenarioManager& scenarios(const std::vector<int>& ids, rt::Value active) {
        rt::Value table = rt::Value::array();
        for (int id : ids)
            table.push(rt::Value::object({{"idScenario", std::to_string(id)},
                                          {"priority", "1"},
                                          {"range", "10"},
                                          {"hitrate", "0"},
                                          {"pay_min", "0"},
                                          {"pay_max", "0"},
                                          {"max_credits", "1000000"},
                                          {"levels_interval", "0"},
                                          {"max_complete_count", "0"},
                                          {"can_bankrot", "1"}}));
        CommonVariables::Scenarios = table;
        Framework::user().set("activeScenarios", active);
        testsupport::engines();
        GameFacade::initialize();
        return *GameFacade::scenarioManager();
    }
    // Two lines (middle and top rows), group 5 x3 pays 10 stakes.
    std::shared_ptr<HallModel> twoLines(rt::Value extra = rt::Value::object()) {
        extra.set("LINES", "3,4,5|0,1,2");
        auto h = lineMachine(1, 3, {{rowsOf(3, {5}), 10}}, extra);
        h->setGroupsPaytableVersion(3);
        h->setReelsVersion(4);
        return h;
    }
    void spinOnto(std::vector<int> stops) {
        model->setNextResult(std::move(stops));
        game->tryStartSpin();
        run.advance(3000);
    }
};

TEST_F(Report, FixedSpinGoesOutExactly) {
    player(5000, 3, 1000);
    open(twoLines());
    // Scenario 17 is current and a substitute was drawn since its last update.
    scenarios({17}, rt::Value::object({{"17", rt::Value::object({{"range_left", 5}})}}))
        .getScenario(17)
        ->takeSubstitute(0);
    spinOnto({4, 4, 4});  // middle row 5 5 5
    ASSERT_EQ(sent.size(), 1u);
    const std::string json =
        R"({"gameId":1,"win":1000,"bet":100,"lines":[0,1],"spinResult":[4,4,4],"isAuto":false,)"
        R"("cRating":1000,"cBalance":5000,"level":3,"spinType":"spin","betDefault":50,"spinNumber":1,)"
        R"("totalWin":1000,"linesTotal":2,"linesWin":[{"id":2,"rew":1000}],)"
        R"("combination":["3:4","3:4","3:4","4:5","4:5","4:5","5:6","5:6","5:6"],"multiplier":[],)"
        R"("linesSelected":2,"pv":"1.000.000","cv":"1.000.133","ptv":3,"rv":4,"scenario":17,"fromScenario":1})";
    EXPECT_EQ(JsonUtil::encode(report()), json);
    // Standard base64 with padding of the JSON text, the only parameter.
    EXPECT_EQ(sent[0]["data"].toString(), StringUtils::B64Encode(json));
    EXPECT_EQ(sent[0].keys(), (std::vector<std::string>{"data"}));

    ASSERT_EQ(stats.size(), 1u);
    EXPECT_EQ(stats[0]["method"], rt::Value("user.spin"));
    EXPECT_EQ(JsonUtil::encode(stats[0]["param"]),
              R"({"eid":"4711","gameId":1,"level":3,"bet":100,"win":1000,"startIhcua":4100})");
}

TEST_F(Report, SpinWithoutWinAndStopZero) {
    player(5000);
    open(twoLines());
    spinOnto({0, 1, 22});
    rt::Value r = report();
    EXPECT_EQ(JsonUtil::encode(r["linesWin"]), "[]");
    EXPECT_EQ(JsonUtil::encode(r["multiplier"]), "[]");
    EXPECT_EQ(r["win"], rt::Value(0));
    EXPECT_EQ(r["totalWin"], rt::Value(0));
    EXPECT_FALSE(r.has("scenario"));
    // Stop 0 shows the strip's last place above it; the last stop shows place 0 below it.
    EXPECT_EQ(JsonUtil::encode(r["combination"]),
              R"(["22:999","0:1","21:998","0:1","1:2","22:999","1:2","2:3","0:1"])");
}

TEST_F(Report, MultipliedLinesAndFeatureKeys) {
    player(5000);
    open(lineMachine(3, 3, {{rowsOf(3, {5}), 10}}));
    nextShows({5, 112, 5});
    game->tryStartSpin();
    run.advance(3000);
    rt::Value r = report();
    EXPECT_EQ(JsonUtil::encode(r["multiplier"]), R"([{"id":2,"multiplier":2}])");
    ASSERT_EQ(r["respin"].size(), 3u);
    EXPECT_EQ(r["respin"][0].size(), 3u);
    EXPECT_EQ(r["respin"][0][1], rt::Value(stopsShowing({112})[0]));  // the held middle reel
    std::vector<std::string> keys = r.keys();
    EXPECT_EQ(keys.back(), "respin");
}

TEST_F(Report, TotalIsRoundedAfterTheStakeOnTheWireAndBeforeItOnTheDevice) {
    player(5000);
    open(lineMachine(1, 3, {{rowsOf(3, {5}), 0.126}}));
    answerWith = serverAnswer(5000);
    nextShows({5, 5, 5});
    game->tryStartSpin();
    run.advance(3000);
    EXPECT_EQ(report()["win"], rt::Value(12.6));
    EXPECT_EQ(model->lastWin(), 13);
}

// An answer without "spinResult" confirms nothing: its values are not taken,
// the player is read from the server again before the next spin.
TEST_F(Report, AnswerWithoutSpinResultShowsTheMessageAndReadsThePlayer) {
    const char* answers[] = {R"({"credits":321})", R"("true")"};
    for (const char* text : answers) {
        fresh();
        player(5000, 4, 50, 0);
        serverPlayer = rt::Value::object({{"credits", 4800}, {"level", 4}});
        open(twoLines());
        spinOnto({0, 1, 2});
        messages.clear();
        answer(JsonUtil::decode(text));
        EXPECT_EQ(messages, (std::vector<std::string>{"T(connection_problem): T(something_wrong_press_ok)"})) << text;
        EXPECT_NE(Debug::getAllLog().find(std::string("TaskSendResult error ") + text), std::string::npos) << text;
        EXPECT_EQ(playerReads, 1);
        EXPECT_EQ(current(), "wait:10");
        EXPECT_EQ(model->credits(), 4800);  // the server's, not the answer's nor the device's
        EXPECT_EQ(model->rating(), 150);
        EXPECT_EQ(model->level(), 4);
    }
    // A read that fails goes through the reconnect dialog; the spin waits.
    fresh();
    player(5000, 4, 50, 0);
    int reads = 0;
    SpinServices::get().readPlayer = [&](SpinServices::Answer cb, SpinServices::Answer err) {
        if (++reads == 1)
            err(rt::Value::object({{"errorID", 2032}, {"text", "offline"}}));
        else
            cb(rt::Value::object({{"credits", 4700}}));
    };
    open(twoLines());
    spinOnto({0, 1, 2});
    answer(rt::Value::object({{"error", 1}}));
    EXPECT_EQ(reconnectShown, 1);
    EXPECT_EQ(current(), "report:40");
    reconnectRetry();
    EXPECT_EQ(reads, 2);
    EXPECT_EQ(current(), "wait:10");
    EXPECT_EQ(model->credits(), 4700);
}

TEST_F(Report, FailedCallRetriesThroughTheReconnectDialog) {
    player(5000);
    open(twoLines());
    spinOnto({0, 1, 2});
    fail(2032);
    EXPECT_EQ(reconnectShown, 1);
    EXPECT_EQ(current(), "report:40");
    EXPECT_EQ(Debug::getAllLog().find("TaskSendResult::onError"), std::string::npos);
    // Sent again, with a second statistics row; the report is the one the
    // server may already have applied, even though the player changed since.
    Framework::user().set("credits", 1234);
    reconnectRetry();
    EXPECT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1]["data"].toString(), sent[0]["data"].toString());
    EXPECT_EQ(std::count_if(stats.begin(), stats.end(),
                            [](const rt::Value& s) { return s["method"] == rt::Value("user.spin"); }),
              2);
    EXPECT_EQ(JsonUtil::encode(report(1)), JsonUtil::encode(report(0)));
    answer(serverAnswer(77));
    EXPECT_EQ(current(), "wait:10");
    EXPECT_EQ(model->credits(), 77);
}

// The connection lost while the reels turn: a retry that finds the device
// still offline never holds the player. The report waits, unchanged, for the
// connection; no spin starts meanwhile; once online it goes by itself and its
// answer sets the balance. The same for a read of the player.
TEST_F(Report, ARetryStillOfflineKeepsTheReportForTheConnectionAndFreesThePlayer) {
    player(5000);
    open(twoLines());
    spinOnto({0, 1, 2});
    fail(2032);
    online = false;
    messages.clear();
    reconnectRetry();
    EXPECT_EQ(reconnectShown, 1) << "not shown again";
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_EQ(current(), "wait:10");
    EXPECT_EQ(messages, (std::vector<std::string>{"T(connection_problem): T(menu_faild_connect_msg)"}));
    EXPECT_TRUE(SpinReportQueue::waiting());

    online = true;  // the gate opens, but its announcement has not come yet
    const auto staked = trace({"event USER_FAKE_UPDATE"}).size();
    game->tryStartSpin();
    run.advance(3000);
    ASSERT_EQ(sent.size(), 2u) << "the kept report goes before any new spin";
    EXPECT_EQ(sent[1]["data"].toString(), sent[0]["data"].toString());
    EXPECT_EQ(trace({"event USER_FAKE_UPDATE"}).size(), staked) << "no stake while it waits";
    answer(serverAnswer(4321));
    EXPECT_FALSE(SpinReportQueue::waiting());
    EXPECT_EQ(model->credits(), 4321);
    spinOnto({0, 1, 2});
    EXPECT_EQ(sent.size(), 3u);

    // An unconfirmed answer whose read fails while offline: read once online.
    fresh();
    player(5000);
    int reads = 0;
    SpinServices::get().readPlayer = [&](SpinServices::Answer cb, SpinServices::Answer err) {
        if (++reads == 1)
            err(rt::Value::object({{"errorID", 2032}, {"text", "offline"}}));
        else
            cb(rt::Value::object({{"credits", 4700}}));
    };
    open(twoLines());
    spinOnto({0, 1, 2});
    answer(rt::Value::object({{"error", 1}}));
    online = false;
    reconnectRetry();
    EXPECT_EQ(current(), "wait:10");
    EXPECT_EQ(reads, 1);
    online = true;
    EventDispatcherFW::dispatchEventWith(FwEventType::HTTP_AVAILABLE);
    EXPECT_EQ(reads, 2);
    EXPECT_FALSE(SpinReportQueue::waiting());
    EXPECT_EQ(model->credits(), 4700);
}

TEST_F(Report, OtherErrorsAreLoggedAndOfflineSendsNothing) {
    player(5000);
    open(twoLines());
    spinOnto({0, 1, 2});
    fail(500, "Internal");
    EXPECT_NE(Debug::getAllLog().find("TaskSendResult::onError - Internal"), std::string::npos);
    EXPECT_EQ(reconnectShown, 1);
}

// Offline no spin starts: no stake, nothing drawn, nothing to report, a message
// instead of the reconnect dialog, auto play ended, and the machine can be left
// at once; once online the next tap spins.
TEST_F(Report, OfflineNoSpinStartsAndTheMachineCanBeLeft) {
    player(5000);
    open(twoLines());
    online = false;
    model->setIsAutoGame(true);
    model->setNextResult({0, 1, 2});
    game->tryStartSpin();
    run.advance(3000);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(reconnectShown, 0);
    EXPECT_EQ(current(), "wait:10");
    EXPECT_TRUE(trace({"event USER_FAKE_UPDATE"}).empty()) << "no stake taken";
    EXPECT_TRUE(game->callsStarting("startSpin").empty()) << "nothing drawn";
    EXPECT_EQ(model->credits(), 5000);
    EXPECT_FALSE(model->isAutoGame());
    EXPECT_EQ(messages, (std::vector<std::string>{"T(connection_problem): T(menu_faild_connect_msg)"}));
    online = true;
    spinOnto({0, 1, 2});
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(report(0)["spinResult"], rt::Value::array({0, 1, 2}));
}

TEST_F(Report, LateAnswerAfterTheMachineClosedIsIgnored) {
    player(5000);
    open(twoLines());
    spinOnto({0, 1, 2});
    auto held = calls.front();
    game.reset();
    held.callback(serverAnswer(1));  // nothing left to reach
    EXPECT_EQ(model->credits(), 5000);
}

// ---- the reward on the device ----

struct MoneyBoxCase {
    int betPos;
    double before, after;
};

TEST_F(Report, MoneyBoxGrowsByAFifthOfTheStakeAsAWholeNumber) {
    for (auto c : {MoneyBoxCase{1, 10, 15}, MoneyBoxCase{0, 10, 10}, MoneyBoxCase{2, 0, 20}}) {
        fresh();
        player(5000, 5, 0, c.before);
        open(lineMachine(1, 3, {{rowsOf(3, {5}), 10}}, rt::Value::object({{"BETS", "3,25,100"}})), c.betPos);
        model->setNextResult({0, 1, 2});
        game->tryStartSpin();
        run.advance(3000);
        answer(rt::Value::object({{"spinResult", 1}}));
        EXPECT_EQ(model->moneyBox(), c.after) << model->currentBet();
    }
}

TEST_F(Report, RewardChangesCreditsRatingAndTournamentPoints) {
    std::vector<long long> points;
    player(1000, 5, 70);
    open(twoLines());
    SpinServices::get().updateTournamentPoints = [&](long long p) { points.push_back(p); };
    spinOnto({4, 4, 4});
    answer(rt::Value::object({{"spinResult", 1}}));
    EXPECT_EQ(model->credits(), 1000 - 100 + 1000);
    EXPECT_EQ(model->rating(), 170);
    EXPECT_EQ(points, (std::vector<long long>{1000}));

    // Credits never go below 0.
    fresh();
    player(100);
    open(twoLines());
    spinOnto({0, 1, 2});
    Framework::user().set("credits", 30);  // spent elsewhere during the spin
    answer(rt::Value::object({{"spinResult", 1}}));
    EXPECT_EQ(model->credits(), 0);
}

TEST_F(Report, ServerValuesAreCopiedOnlyWhenPresentAndSane) {
    player(5000, 4, 10, 3);
    open(twoLines());
    ScenarioManager& m = scenarios({3}, rt::Value::object());
    spinOnto({0, 1, 2});
    answer(rt::Value::object({{"spinResult", 1},
                              {"credits", -5},
                              {"level", "12"},
                              {"moneyboxValue", 7.9},
                              {"rating", "lots"},
                              {"vipStatus", -1},
                              {"activeScenarios", rt::Value::object({{"3", rt::Value::object({{"range_left", 4}})}})},
                              {"totalWin", 123456},
                              {"maxWin", 999}}));
    EXPECT_EQ(model->credits(), 0);
    EXPECT_EQ(model->level(), 12);
    EXPECT_EQ(model->moneyBox(), 7);
    EXPECT_EQ(model->rating(), 110);  // an unreadable value is ignored
    EXPECT_EQ(model->vipStatus(), 0);
    ASSERT_EQ(m.activeScenarios().size(), 1u);
    EXPECT_EQ(m.activeScenarios()[0]->idScenario(), 3);
    EXPECT_EQ(m.activeScenarios()[0]->range_left(), 4);
    EXPECT_EQ(Framework::user().get("totalWin"), rt::Value(123456));
    EXPECT_EQ(Framework::user().get("maxWin"), rt::Value(999));
    EXPECT_NE(Debug::getAllLog().find("ignored rating"), std::string::npos);
}

TEST_F(Report, WholeNumbersOutOfRangeAreIgnored) {
    player(5000, 4, 10, 3);
    open(twoLines());
    spinOnto({0, 1, 2});
    int level = model->level();
    int status = model->vipStatus();
    answer(rt::Value::object(
        {{"spinResult", 1}, {"level", 1e300}, {"vipStatus", 5e9}, {"totalWin", -1e300}, {"maxWin", 7}}));
    EXPECT_EQ(model->level(), level);
    EXPECT_EQ(model->vipStatus(), status);
    EXPECT_EQ(Framework::user().get("maxWin").toNumber(), 7);
    EXPECT_NE(Debug::getAllLog().find("level"), std::string::npos);
    EXPECT_NE(Debug::getAllLog().find("1e+300"), std::string::npos) << Debug::getAllLog();
}

}  // namespace
