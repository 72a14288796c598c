/*
 * Drives an achievements manager against a test server and checks its lists, the totals it sends
 * and what it does with the answers. A test puts the player's counters and statuses into the
 * framework's user, builds the manager with make(), then calls updateCounters() or
 * collectReward(). Requests finish asynchronously, so results are awaited by pumping the fixture's
 * loop, and the absence of a result is checked after a settling pause. The fixture records raised
 * events and published ids for the tests to compare.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Framework.h"
#include "SocialNetwork.h"
#include "controller/common/AchievementsManagerSlots.h"
#include "engine/classes/achievements/Achievement.h"
#include "engine/classes/achievements/AchievementCounter.h"
#include "engine/debug/Debug.h"
#include "engine/events/FwEventType.h"
#include "engine/social/SocialNetworkEvents.h"
#include "engine/utils/JsonUtil.h"
#include "engine/utils/Time.h"
#include "model/common/CommonVariables.h"
#include "support/TestApplication.h"
#include "support/TransportFixture.h"
#include "testserver/AchievementsServer.h"

using rt::Value;

namespace {

// Change times in the tests count back from this value; it fits the uint32_t they are compared as.
constexpr double kNow = 1781524800;  // the server clock, unix seconds

class AchievementsManagerTest : public TransportTest {
protected:
    void SetUp() override {
        TransportTest::SetUp();
        Debug::setEcho(false);
        Framework::user().set("authKey", "key-1");
        Framework::init(&app);
        achievements = std::make_unique<testserver::AchievementsServer>(*api);
        // The client's clock is set from a server time, so the day rule and the change stamps can
        // be compared with exact numbers.
        Time::updateTimes(Value::object({{"stime", kNow}}));
        // Achievements 1 and 2 follow "winBingo", 3 "consecutiveDays", 4 "spins".
        CommonVariables::Achievements = JsonUtil::parse(R"({
            "1": {"id": 1, "code": "bingo_5", "cond": "greater", "value": 5, "field": "winBingo", "enabled": "1",
                  "award": "{\"credits\": 100}"},
            "2": {"id": 2, "code": "bingo_50", "cond": "greater", "value": 50, "field": "winBingo", "enabled": 1},
            "3": {"id": 3, "code": "days_7", "cond": "equal", "value": 7, "field": "consecutiveDays"},
            "4": {"id": 4, "code": "spins_100", "cond": "greater", "value": 100, "field": "spins"}})");
        GameCenterLog = std::make_shared<std::vector<Value>>();
        // The listener holds its own shared pointer to the log, so the vector lives as long as the
        // listener does, whatever happens to the fixture's member.
        Framework::addEventListener(FwEventType::GAME_CENTER_EVENT,
                                    [log = GameCenterLog](const FwEvent& e) { log->push_back(e.data); });
        AchievementsManager::publishAchievement = [this](int id) { published.push_back(id); };
    }
    void TearDown() override {
        // The manager is destroyed first, while the framework and the transport underneath it are
        // still up.
        manager.reset();
        Framework::reset();
        TransportTest::TearDown();
    }

    // Replaces the player's whole counter set. Call it before make(); a manager that already
    // exists shows the new values only after the social network event.
    void counters(std::initializer_list<rt::Member> fields) {
        Framework::user().set("achievementsCounters", Value::object(fields));
    }
    // Both fields take any Value, since stored counters may hold numbers or numeric strings.
    static Value counter(Value value, Value changed) {
        return Value::object({{"counter", value}, {"counterChanged", changed}});
    }
    // The new manager is constructed before the assignment destroys the old one, so both exist for
    // a moment. References from an earlier call dangle afterwards.
    AchievementsManagerSlots& make() {
        manager = std::make_unique<AchievementsManagerSlots>();
        return *manager;
    }
    // The totals of the next "getNewAchievements", decoded by the server.
    Value sent(size_t n) {
        // n counts from 1 over all requests of the test. On a timeout the expectation fails and a
        // nil Value comes back, so the caller goes on without indexing past the end.
        EXPECT_TRUE(pumpUntil(run, [&] { return achievements->counters().size() >= n; }));
        auto all = achievements->counters();
        return all.size() >= n ? all[n - 1] : Value();
    }
    // Returns the outcome for ASSERT_TRUE, which keeps a test from reading a log entry that never
    // came.
    bool eventsReach(size_t n) {
        return pumpUntil(run, [&] { return GameCenterLog->size() >= n; });
    }

    testsupport::TestApplication app;
    std::unique_ptr<testserver::AchievementsServer> achievements;
    std::unique_ptr<AchievementsManagerSlots> manager;
    std::shared_ptr<std::vector<Value>> GameCenterLog;
    std::vector<int> published;
};

TEST_F(AchievementsManagerTest, TheListsComeFromThePlayersCountersAndTheTable) {
    counters({{"winBingo", counter("4", 100)}, {"reachLevel", counter(9, "200")}});
    Framework::user().set("achievements", Value::object({{"2", Value::object({{"completed", 1}, {"awarded", "1"}})}}));
    auto& m = make();
    // The player's counters come first in their own order, then those that only the table names.
    // Achievements 1 and 2 both name winBingo, yet it appears once.
    EXPECT_EQ(m.countersKeys(), (std::vector<std::string>{"winBingo", "reachLevel", "consecutiveDays", "spins"}));
    EXPECT_EQ(m.getCounter("winBingo")->counter(), 4);
    EXPECT_EQ(m.getCounter("reachLevel")->counterChanged(), 200u);
    EXPECT_EQ(m.getCounter("spins")->counter(), 0);
    EXPECT_EQ(m.achievementsKeys(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(m.getAchievement(1)->relatedCounter, m.getAchievement(2)->relatedCounter) << "one counter, shared";
    // The award is JSON text inside the table's JSON, so reading credits from it shows that the
    // inner text was parsed too.
    EXPECT_EQ(m.getAchievement(1)->award["credits"].toInt(), 100);
    EXPECT_TRUE(m.getAchievement(1)->enabled);
    EXPECT_TRUE(m.getAchievement(2)->completed && m.getAchievement(2)->awarded);
    EXPECT_FALSE(m.getAchievement(1)->completed);
    EXPECT_EQ(m.getAchievementByCode("days_7")->id, 3);
    EXPECT_EQ(m.getAchievement(99), nullptr);
    EXPECT_EQ(m.getAchievementByCode("nothing"), nullptr);
}

TEST_F(AchievementsManagerTest, FlagValuesOfTheStatus) {
    struct Case {
        Value value;
        bool set;
    };
    // Only 1, "1" and true set a flag. Other values that might pass for true, such as 2 and
    // "true", leave it clear.
    const Case cases[] = {{Value(1), true},    {Value("1"), true},     {Value(true), true}, {Value(0), false},
                          {Value("0"), false}, {Value("true"), false}, {Value(""), false},  {Value(2), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.dump());
        Achievement a(Value::object({{"id", 5}}));
        a.parse(Value::object({{"completed", c.value}, {"notificated", c.value}, {"field", "ignored"}}));
        EXPECT_EQ(a.completed, c.set);
        EXPECT_EQ(a.notificated, c.set);
    }
}

TEST_F(AchievementsManagerTest, ConsecutiveDaysGrowOnlyAfterMoreThanADay) {
    struct Case {
        double changedAgo;
        int counter;
        double changed;
    };
    // Exactly 86400 seconds is not yet more than a day, so the counter stays 3 and keeps its old
    // time. One second more gives 3 + 1 = 4, stamped kNow. With an age of 0 the stored time
    // already equals kNow.
    const Case cases[] = {{86400, 3, kNow - 86400}, {86401, 4, kNow}, {0, 3, kNow}};
    size_t n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.changedAgo);
        counters({{"consecutiveDays", counter(3, kNow - c.changedAgo)}});
        auto& m = make();
        m.updateCounters(Value::object({{"consecutiveDays", 40}}));  // the value does not count
        EXPECT_EQ(m.getCounter("consecutiveDays")->counter(), c.counter);
        EXPECT_EQ(m.getCounter("consecutiveDays")->counterChanged(), static_cast<uint32_t>(c.changed));
        // The server's record spans all the cases although each has a new manager, so n rises with
        // every pass to pick that case's own request.
        EXPECT_EQ(sent(++n)["consecutiveDays"].toInt(), c.counter);
    }
}

TEST_F(AchievementsManagerTest, TheSlotsRulesPerCounterAndTheTotalsSent) {
    counters({{"winBingo", counter(4, 0)}, {"winBingoOn", counter(1, 0)}, {"spins", counter(10, 0)}});
    auto& m = make();
    // winBingo goes from 4 down to 2 and winBingoOn from 1 to 7, as both take the value given,
    // while spins becomes 10 + 5 = 15. The unknown name creates no counter.
    m.updateCounters(Value::object({{"winBingo", 2}, {"winBingoOn", 7}, {"spins", 5}, {"unknown", 3}}));
    EXPECT_EQ(m.getCounter("winBingo")->counter(), 2) << "set, not added";
    EXPECT_EQ(m.getCounter("winBingoOn")->counter(), 7);
    EXPECT_EQ(m.getCounter("spins")->counter(), 15) << "added";
    EXPECT_EQ(m.getCounter("spins")->counterChanged(), static_cast<uint32_t>(kNow));
    EXPECT_EQ(m.getCounter("unknown"), nullptr);
    // The request carries every counter held, not just the changed ones: consecutiveDays is there
    // with 0 because the table names it, and "unknown" is absent.
    const Value totals = sent(1);
    EXPECT_TRUE(
        totals.deepEquals(Value::object({{"winBingo", 2}, {"winBingoOn", 7}, {"spins", 15}, {"consecutiveDays", 0}})))
        << totals.dump();
}

TEST_F(AchievementsManagerTest, AnUpdateNamingNoCounterStillSendsTheTotalsAndNullSendsNothing) {
    counters({{"spins", counter(10, 0)}});
    auto& m = make();
    // Neither a default Value nor an explicit null leads to a request, so the object below must
    // account for the only one.
    m.updateCounters(Value());
    m.updateCounters(Value::null());
    m.updateCounters(Value::object({{"nothingKnown", 1}}));
    const Value totals = sent(1);
    EXPECT_EQ(totals["spins"].toInt(), 10);
    // Waiting for the first request can't show that there is no second; the pause gives a late one
    // time to arrive before the counts are checked.
    settle(50);
    EXPECT_EQ(achievements->counters().size(), 1u);
    EXPECT_EQ(api->calls("game", "getNewAchievements").size(), 1u);
}

TEST_F(AchievementsManagerTest, TheAnswerPublishesTheKnownAchievementsAndRaisesTheEvent) {
    auto& m = make();
    // The ids are deliberately out of table order, with one the table lacks, so the result 3, 1
    // shows that the answer's order is kept.
    achievements->setNewAchievementsAnswer(JsonUtil::parse(
        R"({"achievements": [{"id": 3}, {"id": 77}, {"id": 1}],
            "account": {"achievements": {"3": {"completed": 1, "completedDate": "2026-12-27 10:00"}}}})"));
    m.updateCounters(Value::object());
    ASSERT_TRUE(eventsReach(1));
    EXPECT_EQ(published, (std::vector<int>{3, 1})) << "the unknown id 77 is skipped";
    const Value payload = GameCenterLog->at(0);
    // Asserted rather than expected because the entries are indexed next. The payload holds table
    // data for achievements 3 and 1, hence the value 5 of bingo_5 in second place.
    ASSERT_EQ(payload.size(), 2u);
    EXPECT_EQ(payload.at(0)["code"].toString(), "days_7");
    EXPECT_EQ(payload.at(0)["field"].toString(), "consecutiveDays");
    EXPECT_EQ(payload.at(1)["value"].toInt(), 5);
    EXPECT_TRUE(m.getAchievement(3)->completed) << "the account's statuses are parsed again";
    EXPECT_EQ(m.getAchievement(3)->completedDate, "2026-12-27 10:00");

    // An answer without achievements still raises the event, without payload.
    achievements->setNewAchievementsAnswer(Value::object());
    m.updateCounters(Value::object());
    ASSERT_TRUE(eventsReach(2));
    EXPECT_TRUE(GameCenterLog->at(1).isNil());
    // Still the two ids from the first answer; the empty one published nothing.
    EXPECT_EQ(published.size(), 2u);
}

TEST_F(AchievementsManagerTest, AFailedRequestRaisesNothing) {
    auto& m = make();
    api->fault("game", "getNewAchievements", {testserver::Fault::Kind::Drop, 0, 500, -1});
    m.updateCounters(Value::object());
    // The call has to reach the server before the pause starts, otherwise an empty log would prove
    // only that nothing had been sent yet.
    ASSERT_TRUE(pumpUntil(run, [&] { return !api->calls("game", "getNewAchievements").empty(); }));
    settle(100);
    EXPECT_TRUE(GameCenterLog->empty());
}

TEST_F(AchievementsManagerTest, CollectingARewardNeedsTheAnswerOfThatAchievement) {
    auto& m = make();
    auto achievement = m.getAchievement(2);
    std::vector<Value> answers;
    // The answer names achievement 1 while 2 is asked for, so there must be no award, no callback
    // and no refresh.
    achievements->setAwardAnswer(JsonUtil::parse(R"({"awardAchievements": {"id": 1}})"));
    m.collectReward(achievement, [&](const Value& a) { answers.push_back(a); });
    ASSERT_TRUE(pumpUntil(run, [&] { return achievements->awardsAsked().size() == 1; }));
    settle(50);
    EXPECT_FALSE(achievement->awarded);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(app.refreshes, 0);

    achievements->setAwardAnswer(std::nullopt);  // the award of the id asked
    // The mismatched answer doesn't block another try: the same achievement is asked for again,
    // and this time the callback runs with the answer.
    m.collectReward(achievement, [&](const Value& a) { answers.push_back(a); });
    ASSERT_TRUE(pumpUntil(run, [&] { return !answers.empty(); }));
    EXPECT_EQ(achievements->awardsAsked(), (std::vector<std::string>{"2", "2"}));
    EXPECT_TRUE(achievement->awarded);
    EXPECT_EQ(answers[0]["awardAchievements"]["id"].toInt(), 2);
    EXPECT_EQ(app.refreshes, 1);
}

TEST_F(AchievementsManagerTest, AChangeOfSocialNetworkRebuildsTheLists) {
    counters({{"spins", counter(10, 0)}});
    auto& m = make();
    m.updateCounters(Value::object({{"spins", 5}}));
    EXPECT_EQ(m.getCounter("spins")->counter(), 15);
    // The player's data now differs from the manager's 15 spins; the event makes the same manager
    // drop that total and read 2.
    counters({{"spins", counter(2, 0)}, {"winBingo", counter(1, 0)}});
    SocialNetwork::dispatchEventWith(SocialNetworkEvents::SOCIAL_NETWORK_CHANGED);
    EXPECT_EQ(m.getCounter("spins")->counter(), 2) << "read from the player again";
    // The order is rebuilt as well: spins and winBingo from the player, then consecutiveDays, the
    // one counter only the table names.
    EXPECT_EQ(m.countersKeys(), (std::vector<std::string>{"spins", "winBingo", "consecutiveDays"}));
}

}  // namespace
