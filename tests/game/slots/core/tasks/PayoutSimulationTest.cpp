// The payout simulation: pacing, events and the result text of seeded runs.

#include <cmath>

#include "model/game/slots/HallManager.h"
#include "model/generated/BuiltinGameData.h"
#include "slots/core/ICombinationEngine.h"
#include "slots/core/tasks/TaskCalculateStatistic.h"
#include "support/GameDataFixtures.h"
#include "support/GameLinks.h"
#include "support/SpinFixture.h"

using namespace slotfx;

namespace {

class PayoutSimulation : public SpinFixture {
protected:
    std::shared_ptr<TaskCalculateStatistic> task;
    std::vector<std::string> events;  // "update N" and "ended"
    std::string ended;
    bool finished = false;

    void open(std::shared_ptr<HallModel> machine, uint64_t seed) {
        hall = std::move(machine);
        model = modelOn(hall, seed);
        game = std::make_unique<FakeGameController>(*model);
        EventDispatcherFW::addEventListener(ApplicationEventType::TEST_SPINS_UPDATE, [this](const FwEvent& e) {
            events.push_back("update " + std::to_string(e.data["spinsLeft"].toInt()));
        });
        EventDispatcherFW::addEventListener(ApplicationEventType::TEST_SPINS_ENDED, [this](const FwEvent& e) {
            events.push_back("ended");
            ended = e.data["result"].toString();
        });
    }
    void simulate(int spins, int credits, int bet) {
        task = std::make_shared<TaskCalculateStatistic>();
        task->init(0, game->taskmanager(), [this] { finished = true; });
        task->setTestData(rt::Value::object({{"spins", spins}, {"credits", credits}, {"bet", bet}}));
        task->start();
    }
    void frames(int n) { run.advance(n * run.frameIntervalMs() + 1); }
};

TEST_F(PayoutSimulation, SeededSpinsRunInBatchesOf250AndReportsEveryGroup) {
    // Type 3: respin symbols on the strips, so respins are counted too.
    open(lineMachine(3, 3, {{rowsOf(3, {5}), 10}, {rowsOf(3, {1, 2, 3}), 2}}), 7);
    simulate(1000, 0, 2);
    frames(1);
    EXPECT_EQ(task->passedSpins(), 250);
    EXPECT_EQ(events, (std::vector<std::string>{"update 750"}));
    frames(5);
    EXPECT_EQ(events, (std::vector<std::string>{"update 750", "update 500", "update 250", "ended", "update 0"}));
    EXPECT_TRUE(finished);
    EXPECT_EQ(ended,
              "======== TEST RESULTS ========\n"
              "spins 1000 respins 577 win 74708 cashback percent 7470.80\n"
              "Gr=100 Qty=274 \xD0\xA1t=27.4000 Rew=222.6000 Es=3.65\n"
              "Gr=1 Qty=228 \xD0\xA1t=22.8000 Rew=2874.0000 Es=4.39\n"
              "Gr=2 Qty=167 \xD0\xA1t=16.7000 Rew=206.8000 Es=5.99\n");
    EXPECT_EQ(task->result(), ended);
    EXPECT_NE(Debug::getAllLog().find("======== TEST RESULTS ========"), std::string::npos);

    // The same seed played by hand gives the same total.
    auto again = modelOn(hall, 7);
    double win = 0;
    for (int i = 0; i < 1000; ++i) {
        again->nextSpinResult(true);
        const auto& grid = again->spinResultSymbolsIds();
        if (auto r = hall->combinationEngine().checkLine(0, grid, *again)) {
            win += r->rew * 2;
            for (auto& e : r->respins) win += e.rew * 2;
        }
    }
    EXPECT_EQ(task->win(), win);
}

TEST_F(PayoutSimulation, CreditsModeDropsFractionsFromTheBalanceOnly) {
    // Every spin pays 0.5 x the bet of 3: 1.5 to the win, 1 to the balance.
    std::vector<int> all = testStrip();
    open(lineMachine(4, 3, {{rowsOf(3, all), 0.5}}), 1);
    simulate(0, 10, 3);
    task->levelValue = [](double rating) { return 1 + rating / 100; };
    frames(1);
    EXPECT_TRUE(finished);
    EXPECT_EQ(task->currentCredits(), 2);  // 10, 8, 6, 4, 2: below the bet
    EXPECT_EQ(events, (std::vector<std::string>{"ended"}));
    EXPECT_EQ(ended,
              "======== TEST RESULTS ========\n"
              "startCreds 10 spins 4 win 6 cashback 50.00\n"
              " Lvl 1.12\n"
              "Gr=1 Qty=4 \xD0\xA1t=100.0000 Rew=150.0000 Es=1.00\n");
}

TEST_F(PayoutSimulation, CreditsBelowTheBetPlayNothingAndReadNaN) {
    open(lineMachine(1, 3, {{rowsOf(3, {5}), 10}}), 1);
    simulate(0, 5, 10);
    frames(3);
    EXPECT_TRUE(finished);
    EXPECT_EQ(events, (std::vector<std::string>{"ended"}));  // no progress for that frame
    EXPECT_EQ(ended, "======== TEST RESULTS ========\nstartCreds 5 spins 0 win 0 cashback NaN\n Lvl 0.00\n");
}

// Every machine of the built-in and the server's game data pays back a little
// less than the stake: between 0.9 and 0.97 of it over many seeded spins, in
// wins that come often.
TEST_F(PayoutSimulation, EveryMachineOfTheGameDataReturnsJustUnderTheStake) {
    struct Case {
        const char* name;
        rt::Value data;
    };
    const Case cases[] = {{"built-in", BuiltinGameData::gameData()}, {"server", gamedatafx::serverGameData()}};
    constexpr int kSpins = 200000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gamedatafx::useGameData(c.data);
        testsupport::engines();
        HallManager halls;
        int machines = 0;
        for (size_t order = 1; order < halls.hallsByOrder().size(); ++order) {
            auto hall = halls.getHallByOrder(order);
            SCOPED_TRACE("machine " + std::to_string(hall->id()));
            ++machines;
            events.clear();
            finished = false;
            open(hall, 11);
            simulate(kSpins, 0, 1);
            for (int i = 0; i < kSpins / 250 + 2 && !finished; ++i) frames(1);
            ASSERT_TRUE(finished);
            // The stake is the bet (1 here), whatever the lines; each line pays its reward times the bet.
            const double back = task->win() / kSpins;
            std::printf("machine %d (%s): returns %.4f of the stake\n", hall->id(), c.name, back);
            EXPECT_GE(back, 0.9);
            EXPECT_LE(back, 0.97);
            // And in wins a player meets: at least one paying line in ten
            // spins, not the return in a few huge wins of groups that can
            // hardly ever match a whole line.
            long long paying = 0;
            const std::string& text = task->result();
            for (size_t at = text.find("Qty="); at != std::string::npos; at = text.find("Qty=", at + 4))
                paying += std::stoll(text.substr(at + 4));
            EXPECT_GE(paying, kSpins / 10);
        }
        EXPECT_GE(machines, 18);
    }
}

TEST(PayoutSimulationText, RowsAndFixedDecimals) {
    EXPECT_EQ(TaskCalculateStatistic::resultRow("7", 150, 450, 10000),
              "Gr=7 Qty=150 \xD0\xA1t=1.5000 Rew=4.5000 Es=66.67\n");
    EXPECT_EQ(TaskCalculateStatistic::resultRow("bonus", 3, 1, 7),
              "Gr=bonus Qty=3 \xD0\xA1t=42.8571 Rew=14.2857 Es=2.33\n");
    const std::pair<double, const char*> cases[] = {{0.125, "0.13"},    {1.005, "1.00"},   {2.5, "2.50"},
                                                    {99.995, "100.00"}, {-0.004, "-0.00"}, {0, "0.00"},
                                                    {1e6, "1000000.00"}};
    for (auto [v, text] : cases) EXPECT_EQ(TaskCalculateStatistic::fixed(v, 2), text) << v;
    EXPECT_EQ(TaskCalculateStatistic::fixed(std::nan(""), 2), "NaN");
    EXPECT_EQ(TaskCalculateStatistic::fixed(1.0 / 0.0, 4), "Infinity");
}

}  // namespace
