// A whole spin against the test server: the report goes through the game API
// on loopback, the server applies it to its own record of the player and the
// player ends up holding the server's confirmed values.

#include <gtest/gtest.h>

#include "engine/events/EventDispatcherFW.h"
#include "engine/utils/JsonUtil.h"
#include "engine/utils/StringUtils.h"
#include "slots/core/tasks/SpinServices.h"
#include "support/FakeGameController.h"
#include "support/SlotFixtures.h"
#include "support/TransportFixture.h"
#include "testserver/SpinResultServer.h"

using namespace slotfx;
using testserver::SpinResultServer;

namespace {

class SpinServer : public TransportTest {
protected:
    void SetUp() override {
        TransportTest::SetUp();
        TransportLinks::authKey = [] { return std::string("key-1"); };
        spins = std::make_unique<SpinResultServer>(*api);
        SlotConfig::init();
        auto& u = SlotServices::get();
        u.setUserField("credits", 5000);
        u.setUserField("level", 3);
        u.setUserField("rating", 100);
        u.setUserField("moneyboxValue", 0);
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
    EXPECT_EQ(SlotServices::get().userField("totalWin").toNumber(), 1000);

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

TEST_F(SpinServer, RefusedSpinShowsTheMessageAndKeepsTheDeviceValues) {
    SpinResultServer::Player p;
    p.credits = 50;  // the server does not cover a stake of 100
    spins->setPlayer(p);
    std::vector<std::string> messages;
    SpinServices::get().showMessage = [&](const std::string& m, const std::string&) { messages.push_back(m); };
    openMachine();
    spin({1, 2, 3});
    EXPECT_EQ(messages, (std::vector<std::string>{"something_wrong_press_ok"}));
    EXPECT_EQ(model->credits(), 4900);  // as the reward left it
    EXPECT_EQ(spins->player().credits, 50);
}

TEST_F(SpinServer, ServerDownRetriesThroughTheReconnectDialog) {
    std::function<void()> retry;
    SpinServices::get().showReconnect = [&](std::function<void()> r) { retry = std::move(r); };
    server.fault("/api.game.php", testserver::Fault{testserver::Fault::Kind::Fail, 0, 500, -1});
    openMachine();
    model->setNextResult(stopsShowing({1, 2, 3}));
    game->tryStartSpin();
    run.advance(2000);
    ASSERT_TRUE(pumpUntil(run, [&] { return static_cast<bool>(retry); }));
    EXPECT_FALSE(waiting());
    server.clearFaults();
    auto again = std::move(retry);
    retry = nullptr;
    again();
    ASSERT_TRUE(pumpUntil(run, [&] { return waiting(); }));
    EXPECT_EQ(model->credits(), spins->player().credits);
    // The failed answer's report had reached the server too: the report has no
    // id, so the retry is applied a second time.
    EXPECT_EQ(spins->reports(), 2);
    EXPECT_EQ(spins->player().credits, 10000 - 2 * 100);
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
