/*
 * Follows the numeric loading and funnel steps, which share the hub's queue and pump with the
 * other events but go to the game API instead of the statistics endpoint. Whether a loading step
 * causes a request depends on the platform and a setting, while a funnel step is sent on the phone
 * as well. The tests queue steps, advance the virtual clock and then read the calls the API server
 * recorded.
 */
#include <gtest/gtest.h>

#include "StatisticFixture.h"

namespace {

// Loading and funnel steps: the general action "lt".
class StatisticStepsTest : public StatisticTest {
protected:
    std::vector<testserver::Received> lt() const { return api->calls("general", "lt"); }
    // Pumps until n calls have arrived in the whole test, at most 50 times, and lets each request
    // finish before the next pump. It is true only for exactly n, so a surplus call fails as well.
    bool waitForSteps(size_t n) {
        for (int i = 0; i < 50 && lt().size() < n; ++i) {
            run.advance(Statistic::PUMP_MS);
            pumpUntil(
                run, [&] { return !Statistic::isSendingNow(); }, 5000);
        }
        return lt().size() == n;
    }
};

TEST_F(StatisticStepsTest, OnAPhoneLoadingRowsDrainOnePerPumpWithoutARequestAndTheFunnelGoes) {
    createHub();
    for (int step : {65, 75, 90}) Statistic::addEventToQueue(step, Statistic::EVENT_TYPE_LOADING);
    Statistic::addEventToQueue(250, Statistic::EVENT_TYPE_FUNNEL);
    // Four rows are queued: the first pump leaves three and two more leave only the funnel step.
    // No socket is waited on in between, because a loading row on the phone finishes within its
    // pump.
    run.advance(Statistic::PUMP_MS);
    EXPECT_EQ(Statistic::queue().size(), 3u);
    run.advance(2 * Statistic::PUMP_MS);
    EXPECT_EQ(Statistic::queue().size(), 1u);
    ASSERT_TRUE(waitForSteps(1));
    auto call = lt()[0];
    EXPECT_EQ(call.param("p"), "250");
    EXPECT_EQ(call.param("gid"), "g7");
    EXPECT_EQ(call.param("eid"), "42|gst");
    EXPECT_EQ(call.param("network"), "gst");
    EXPECT_EQ(call.param("vendor"), "android");
    EXPECT_FALSE(call.hasParam("il"));
}

TEST_F(StatisticStepsTest, OnTheWebLoadingRowsGoOnlyWithTheLoadingLogSwitch) {
    struct Case {
        const char* name;
        bool saveLogs;
        size_t requests;
    };
    const Case cases[] = {{"switch on", true, 1}, {"switch off", false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Statistic::reset();
        Settings::MOBILE = false;
        Settings::setSetting("SAVE_LOADING_LOGS", c.saveLogs);
        Settings::setSetting("IL", "il-1");
        Settings::setSetting("LSIG", "ls-1");
        // Calls from the earlier case remain recorded, so only the difference counts.
        size_t before = lt().size();
        createHub();
        Statistic::addEventToQueue(65, Statistic::EVENT_TYPE_LOADING);
        // A fixed number of pumps, because with the switch off there is no arrival to wait for.
        for (int i = 0; i < 5; ++i) {
            run.advance(Statistic::PUMP_MS);
            pumpUntil(
                run, [] { return !Statistic::isSendingNow(); }, 5000);
        }
        settle();
        ASSERT_EQ(lt().size() - before, c.requests);
        EXPECT_TRUE(Statistic::queue().empty());
        if (c.requests) {
            auto call = lt().back();
            EXPECT_EQ(call.param("p"), "65");
            EXPECT_EQ(call.param("il"), "il-1");
            EXPECT_EQ(call.param("lsig"), "ls-1");
            EXPECT_EQ(call.param("vendor"), "web");
            EXPECT_EQ(call.body.find("gid="), std::string::npos);  // the query suffix has its own
        }
    }
}

TEST_F(StatisticStepsTest, TheIdIsReadWhenTheStepIsSent) {
    player.inited = false;
    createHub();
    // Both steps are queued before the player is initialised. The first goes out with the
    // EXTERNAL_ID setting and the second with the player's own id, which shows that the id is not
    // stored with the row.
    Statistic::addEventToQueue(250, Statistic::EVENT_TYPE_FUNNEL);
    Statistic::addEventToQueue(250, Statistic::EVENT_TYPE_FUNNEL);
    ASSERT_TRUE(waitForSteps(1));
    player.inited = true;  // the own player is initialised before the second one leaves
    ASSERT_TRUE(waitForSteps(2));
    EXPECT_EQ(lt()[0].param("eid"), "setting-id|gst");
    EXPECT_EQ(lt()[1].param("eid"), "42|gst");
}

TEST_F(StatisticStepsTest, AFailedCallFinishesTheRow) {
    api->fault("general", "lt", testserver::Fault{testserver::Fault::Kind::Fail, 0, 500, -1});
    createHub();
    // Two rows are needed: if a failed call left the sending flag set, the second would stay in
    // the queue for good.
    Statistic::addEventToQueue(250, Statistic::EVENT_TYPE_FUNNEL);
    Statistic::addEventToQueue(250, Statistic::EVENT_TYPE_FUNNEL);
    for (int i = 0; i < 20 && lt().size() < 2; ++i) {
        run.advance(1000);  // the transport's own retries are 1 s apart
        pumpUntil(
            run, [] { return !Statistic::isSendingNow(); }, 5000);
    }
    EXPECT_TRUE(Statistic::queue().empty());
    EXPECT_FALSE(Statistic::isSendingNow());
}

}  // namespace
