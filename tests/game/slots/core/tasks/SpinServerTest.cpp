// A whole spin against the test server: the report goes through the game API
// on loopback, the server applies it to its own record of the player and the
// player ends up holding the server's confirmed values.

#include <gtest/gtest.h>

#include "Framework.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/user/User.h"
#include "engine/utils/JsonUtil.h"
#include "engine/utils/StringUtils.h"
#include "rt/codec/Base64.h"
#include "slots/core/tasks/SpinServices.h"
#include "support/FakeGameController.h"
#include "support/SlotFixtures.h"
#include "support/TransportFixture.h"
#include "testserver/GameApiServer.h"
#include "testserver/SpinResultServer.h"
#include "testserver/TestServer.h"

using namespace slotfx;
using testserver::SpinResultServer;

namespace {

class SpinServer : public TransportTest {
protected:
    void SetUp() override {
        TransportTest::SetUp();
        spins = std::make_unique<SpinResultServer>(*api);
        SlotConfigRegistry::init();
        Framework::user().set("authKey", "key-1");
        Framework::user().set("credits", 5000);
        Framework::user().set("level", 3);
        Framework::user().set("rating", 100);
        Framework::user().set("moneyboxValue", 0);
    }
    void TearDown() override {
        game.reset();
        TransportTest::TearDown();
    }
    void openMachine() {
        hall = lineMachine(1, 3, {{rowsOf(3, {5}), 10}});
        model = modelOn(hall);
        model->setBetPos(1);
        game = std::make_unique<FakeGameController>(*model);
        game->reelStopMs = 0;
        game->begin();
    }
    bool waiting() const {
        auto t = game->taskmanager()->currentTask();
        return std::dynamic_pointer_cast<TaskWait>(t) && t->isRun();
    }
    // One spin from the button to the next wait.
    void spin(const std::vector<int>& cells) {
        model->setNextResult(stopsShowing(cells));
        game->tryStartSpin();
        run.advance(2000);  // the reels stop and the report goes out
        ASSERT_TRUE(pumpUntil(run, [&] { return waiting(); }));
    }

    std::unique_ptr<SpinResultServer> spins;
    std::shared_ptr<HallModel> hall;
    std::unique_ptr<GameModel> model;
    std::unique_ptr<FakeGameController> game;
};

TEST_F(SpinServer, PlayerEndsWithTheServersConfirmedValues) {
    SpinResultServer::Player p;
    p.credits = 8000;  // the server's record differs from the device's
    p.rating = 100;
    p.level = 3;
    spins->setPlayer(p);
    spins->setLevels({0, 150, 1000});  // levels 2, 3, 4
    openMachine();

    spin({5, 5, 5});  // wins 10 stakes of 100
    auto s = spins->player();
    EXPECT_EQ(s.credits, 8000 - 100 + 1000);
    EXPECT_EQ(model->credits(), s.credits);
    EXPECT_EQ(model->rating(), 200);
    EXPECT_EQ(model->level(), 3);
    EXPECT_EQ(model->moneyBox(), 20);
    EXPECT_EQ(model->vipPoints(), 1);
    EXPECT_EQ(Framework::user().get("totalWin").toNumber(), 1000);

    // The request as the server saw it.
    auto calls = api->calls("game", "processSpinResult");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].param("ak"), "key-1");
    rt::Value report = spins->lastReport();
    EXPECT_EQ(report["cBalance"], rt::Value(5000));
    EXPECT_EQ(report["win"], rt::Value(1000));
    EXPECT_EQ(report["cv"], rt::Value("1.000.133"));

    spin({1, 2, 3});  // pays nothing
    EXPECT_EQ(model->credits(), 8900 - 100);
    EXPECT_EQ(spins->reports(), 2);
}

TEST_F(SpinServer, RefusedSpinShowsTheMessageAndTakesTheServersRecord) {
    SpinResultServer::Player p;
    p.credits = 50;  // the server does not cover a stake of 100
    spins->setPlayer(p);
    std::vector<std::string> messages;
    SpinServices::get().showMessage = [&](const std::string& m, const std::string&) { messages.push_back(m); };
    openMachine();
    spin({1, 2, 3});
    EXPECT_EQ(messages, (std::vector<std::string>{"something_wrong_press_ok"}));
    EXPECT_EQ(api->calls("setup", "getUserData").size(), 1u);
    EXPECT_EQ(model->credits(), 50);  // the server's balance, not the device's guess
    EXPECT_EQ(spins->player().credits, 50);
}

// The server applies the report and its answer is spoiled on the way: the
// stake is taken once, and the device ends with the server's balance.
TEST_F(SpinServer, ASpinIsChargedOnceWhateverBecomesOfItsAnswer) {
    using Kind = testserver::Fault::Kind;
    struct Case {
        const char* name;
        testserver::Fault fault;
        bool retried;       // through the reconnect dialog, with the same report
        bool playerReread;  // the answer confirmed nothing
    } cases[] = {
        {"dropped", {Kind::Drop, 0, 500, 1}, true, false},
        {"server error", {Kind::Fail, 0, 500, 1}, true, false},
        {"all answers fail for a while", {Kind::Fail, 0, 503, 3}, true, false},
        {"garbled", {Kind::Garble, 0, 500, 1}, false, true},
        {"late", {Kind::Delay, 1500, 500, 1}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game.reset();
        spins = std::make_unique<SpinResultServer>(*api);
        size_t readsBefore = api->calls("setup", "getUserData").size();
        size_t reportsBefore = api->calls("game", "processSpinResult").size();
        int reconnects = 0;
        SpinServices::get().showReconnect = [&](std::function<void()> r) {
            ++reconnects;
            run.post(std::move(r));  // the player presses retry at once
        };
        api->fault("game", "processSpinResult", c.fault);
        openMachine();
        spin({1, 2, 3});  // pays nothing
        auto s = spins->player();
        EXPECT_EQ(spins->reports(), 1);
        EXPECT_EQ(s.credits, 10000 - 100);
        EXPECT_EQ(model->credits(), s.credits);
        EXPECT_EQ(reconnects > 0, c.retried);
        EXPECT_EQ(spins->repeats(), reconnects);  // each retry answered from the first application
        EXPECT_EQ(api->calls("setup", "getUserData").size() - readsBefore, c.playerReread ? 1u : 0u);
        auto reports = api->calls("game", "processSpinResult");
        ASSERT_GT(reports.size(), reportsBefore);
        for (size_t i = reportsBefore; i < reports.size(); ++i)
            EXPECT_EQ(reports[i].param("data"), reports[reportsBefore].param("data"));
        // The next spin is a new one and is charged.
        spin({1, 2, 3});
        EXPECT_EQ(spins->reports(), 2);
        EXPECT_EQ(model->credits(), 10000 - 200);
    }
}

TEST_F(SpinServer, UnreadableReportsAreRefused) {
    struct Case {
        std::string data;
        std::string code;
    } cases[] = {
        {"not base64!", "1101"},
        {StringUtils::B64Encode("[1,2]"), "1101"},
        {StringUtils::B64Encode(R"({"spinResult":[1],"bet":0,"win":0})"), "1101"},
        {StringUtils::B64Encode(R"({"spinResult":[1],"bet":100,"win":-1})"), "1101"},
        {StringUtils::B64Encode(R"({"spinResult":[1],"bet":1e9,"win":0})"), "1102"},
    };
    for (const auto& c : cases) {
        rt::Value a = spins->answer(c.data);
        EXPECT_FALSE(a.has("spinResult")) << c.data;
        EXPECT_EQ(a["error"]["code"].toString(), c.code) << c.data;
    }
    EXPECT_EQ(spins->player().credits, SpinResultServer::Player().credits);
}

}  // namespace

// The game server side alone: a retry of a report is answered from its first
// application; the same spin number with another balance (a later session) is a new spin.
TEST(SpinResultServerAlone, ARepeatIsTheSameReportNotTheSameSpinNumber) {
    testserver::TestServer server;
    testserver::GameApiServer api(server);
    SpinResultServer spins(api);
    auto report = [](double balance) {
        std::string json = "{\"gameId\":1,\"spinNumber\":1,\"bet\":50,\"win\":0,\"spinResult\":[1,2,3],\"cBalance\":" +
                           std::to_string(static_cast<int>(balance)) + "}";
        return rt::base64::encode(std::string_view(json));
    };
    rt::Value first = spins.answer(report(10000), "player");
    rt::Value retry = spins.answer(report(10000), "player");
    EXPECT_EQ(first["credits"].toNumber(), 9950);
    EXPECT_EQ(retry["credits"].toNumber(), 9950);
    EXPECT_EQ(spins.repeats(), 1);
    rt::Value later = spins.answer(report(9950), "player");
    EXPECT_EQ(later["credits"].toNumber(), 9900);
    ASSERT_EQ(spins.confirmed().size(), 2u);
    EXPECT_EQ(spins.confirmed()[1].report["cBalance"].toNumber(), 9950);
    EXPECT_EQ(spins.confirmed()[1].after.credits, 9900);
}
