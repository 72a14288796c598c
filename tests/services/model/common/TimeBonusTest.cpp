/*
 * Exercises the three-hour and daily bonuses against a test server, from countdown to collection.
 * A user field holds the time of the last collection; update() works out the remaining seconds
 * from it and the clock, and collect() sends a request only when the bonus is ready. The answer
 * arrives later, so tests wait until collecting() turns false before checking the field, balance,
 * events and statistics rows. Records such as collected, rows and refreshes accumulate, and loops
 * over both kinds clear those they count.
 */
#include <gtest/gtest.h>

#include "engine/sound/SoundManager.h"
#include "model/common/CommonVariables.h"
#include "model/common/TimeBonus.h"
#include "model/common/TimeBonus3Hours.h"
#include "model/common/TimeBonusController.h"
#include "model/common/TimeBonusDaily.h"
#include "support/BonusFixture.h"

using rt::Value;

namespace {

// The two kinds, for tables of cases.
struct Kind {
    const char* name;
    // A function and not a reference, so the instance is fetched while a test runs, after the
    // fixture is set up, and not when this table is initialised.
    TimeBonus& (*get)();
    const char* action;
    const char* field;
    // In seconds: 10800 is three hours, and the daily period of 72000 is twenty hours, not
    // twenty-four.
    double interval;
    const char* method;
};
const Kind kKinds[] = {
    {"3 hours", []() -> TimeBonus& { return TimeBonus3Hours::getInstance(); }, "collect_bonus_3_hours",
     "last3HoursBonusTime", 10800, "bonus.3Hour"},
    {"daily", []() -> TimeBonus& { return TimeBonusDaily::getInstance(); }, "collect_bonus_daily", "lastDailyBonusTime",
     72000, "bonus.daily"},
};

class TimeBonusTest : public BonusTest {
protected:
    // The bonus made ready (never collected) and collected once against the server.
    TimeBonus& collectReady(const Kind& k) {
        // A last time of 0 means never collected, which makes the period long over. update() must
        // follow, because collect() goes by the state worked out there and not by the field
        // itself.
        setField(k.field, 0);
        TimeBonus& b = k.get();
        b.update();
        EXPECT_TRUE(b.ready()) << k.name;
        b.collect();
        // This is an EXPECT because a fatal assertion cannot be used in a method that returns a
        // value; the caller gets the bonus even after a timeout.
        EXPECT_TRUE(waitFor([&] { return !b.collecting(); })) << k.name;
        return b;
    }
};

TEST_F(TimeBonusTest, EachKindIsReadyExactlyAtItsPeriod) {
    for (const Kind& k : kKinds) {
        TimeBonus& b = k.get();
        EXPECT_EQ(b.interval(), k.interval) << k.name;
        EXPECT_EQ(b.testField(), k.field) << k.name;
        // The remaining time is last + interval - NOW, and the bonus is ready from 0 downwards.
        // Collected one second less than a period ago, it has 1 left and is not ready; one second
        // more gives -1.
        struct {
            double last;
            double time;
            bool ready;
        } cases[] = {{NOW - k.interval, 0, true},
                     {NOW - k.interval + 1, 1, false},
                     {NOW - k.interval - 1, -1, true},
                     {NOW, k.interval, false},
                     {0, -NOW + k.interval, true}};  // never collected
        for (const auto& c : cases) {
            setField(k.field, c.last);
            b.update();
            EXPECT_EQ(b.time(), c.time) << k.name << " " << c.last;
            EXPECT_EQ(b.ready(), c.ready) << k.name << " " << c.last;
        }
    }
}

TEST_F(TimeBonusTest, TheControllerTicksTheBonusesReadyAtTheSecondTheirPeriodEnds) {
    // Leaves two seconds of the three-hour period, so the first tick under the controller lands
    // exactly on its end.
    setField("last3HoursBonusTime", NOW - 10800 + 2);
    setField("lastDailyBonusTime", NOW);
    TimeBonus& three = TimeBonus3Hours::getInstance();
    TimeBonus& daily = TimeBonusDaily::getInstance();
    seconds(1);
    EXPECT_EQ(three.time(), 2) << "without the controller the state stays as it was made";
    EXPECT_EQ(timerEvents, 0);

    TimeBonusController& controller = TimeBonusController::getInstance();
    controller.setTimeBonuses({&three, &daily});
    // Two seconds have passed but only one tick has been made, and the time goes from 2 straight
    // to 0: it is recomputed from the clock, not counted down per tick.
    seconds(1);  // now NOW + 2
    EXPECT_EQ(timerEvents, 1);
    EXPECT_EQ(three.time(), 0);
    EXPECT_TRUE(three.ready());
    EXPECT_EQ(daily.time(), 72000 - 2);
    EXPECT_FALSE(daily.ready());
    seconds(3);
    EXPECT_EQ(timerEvents, 4);
    // The time keeps falling below zero once the bonus is ready.
    EXPECT_EQ(three.time(), -3);
    // Five seconds after NOW there are 72000 - 5 = 71995 seconds left, which is 19:59:55.
    EXPECT_EQ(*daily.timeLeftString(), "19:59:55");
}

TEST_F(TimeBonusTest, TheTimeLeftShowsHoursWithinTheDayAndNothingOnceReady) {
    // Whole days are dropped from the text: 86400 + 3661 seconds shows the same 01:01:01 as 3661.
    // At 0 or below there is no text at all, not a row of zeros.
    struct {
        double left;
        const char* text;  // none when null
    } cases[] = {{1, "00:00:01"}, {59, "00:00:59"}, {3661, "01:01:01"}, {10800, "03:00:00"}, {86400 + 3661, "01:01:01"},
                 {0, nullptr},    {-1, nullptr}};
    TimeBonus& b = TimeBonusDaily::getInstance();
    for (const auto& c : cases) {
        // Chosen so that last + 72000 - NOW comes out as exactly c.left.
        setField("lastDailyBonusTime", NOW - 72000 + c.left);
        b.update();
        auto text = b.timeLeftString();
        // An absent text is replaced before it is compared. In the other branch the text is
        // dereferenced only when the expectation fails, which is when it holds one.
        if (c.text)
            EXPECT_EQ(text.value_or("(none)"), c.text) << c.left;
        else
            EXPECT_FALSE(text.has_value()) << c.left << " " << *text;
    }
}

TEST_F(TimeBonusTest, AmountsComeFromThePlayersLevelRow) {
    struct {
        int level;
        double threeHours, daily;
    } cases[] = {{1, 50, 200}, {999999, 0, 0}};  // a level without a row pays nothing
    for (const auto& c : cases) {
        Framework::user().set("level", c.level);
        EXPECT_EQ(TimeBonus3Hours::getInstance().amount(), c.threeHours) << c.level;
        EXPECT_EQ(TimeBonusDaily::getInstance().amount(), c.daily) << c.level;
    }
    // Removing the column through this variable changes the shared table, since amount() below
    // sees it: copies of a Value share their contents.
    Value levels = CommonVariables::Levels;
    levels["1"].remove("dailyBonus");
    // The loop above ended on a level without a row, so the level is set back to one whose row
    // exists.
    Framework::user().set("level", 1);
    EXPECT_EQ(TimeBonusDaily::getInstance().amount(), 0) << "a row without the column";
}

TEST_F(TimeBonusTest, TheCollectionBonusAddsTheWholeAwardsOfHeldCollections) {
    Value entries =
        Value::array({Value::object({{"count", 1}, {"award", "30"}}), Value::object({{"count", 0}, {"award", 1000}}),
                      Value::object({{"count", 2}, {"award", 20.7}}), Value::object({{"count", 1}, {"award", "many"}}),
                      Value::object({{"count", 3}})});
    Framework::user().set("collections", entries);
    // 30 + 20 = 50. The text "30" counts as a number, 20.7 is cut to 20, and a count of 2 still
    // pays once. The entry with count 0, the award that is no number and the missing award add
    // nothing.
    EXPECT_EQ(TimeBonusDaily::getInstance().collectionBonus(), 50);
    // Collections may also come as an object keyed by name; its values are added up in the same
    // way.
    Framework::user().set("collections", Value::object({{"a", Value::object({{"count", 1}, {"award", 7}})}}));
    EXPECT_EQ(TimeBonusDaily::getInstance().collectionBonus(), 7);
}

TEST_F(TimeBonusTest, ACollectionTakesTheServersBalanceAndReportsTheBonus) {
    // Only the daily bonus includes this: the final balance contains the 25 once, although both
    // kinds are collected.
    bonuses->setCollectionsBonus(25);
    for (const Kind& k : kKinds) {
        rows.clear();
        collected.clear();
        refreshes = 0;
        TimeBonus& b = collectReady(k);
        auto calls = api->calls("game", k.action);
        ASSERT_EQ(calls.size(), 1u) << k.name;
        EXPECT_EQ(calls[0].param("locale"), "en");
        EXPECT_EQ(calls[0].param("ak"), "key-1");

        // The fixture's clock has not moved, so the collection time written is exactly NOW.
        EXPECT_EQ(field(k.field), NOW) << k.name;
        EXPECT_EQ(Framework::user().credits(), player->player().credits) << k.name << ": the server's balance";
        EXPECT_FALSE(b.ready()) << k.name << ": not ready from the answer on";
        EXPECT_EQ(b.time(), k.interval);
        EXPECT_EQ(refreshes, 1) << k.name;
        ASSERT_EQ(collected.size(), 1u);
        EXPECT_EQ(collected[0]["code"].toString(), b.code());
        EXPECT_GT(collected[0]["response"]["bonus"].toNumber(), 0);
        ASSERT_EQ(rows.size(), 1u) << k.name;
        EXPECT_EQ(rows[0].type, "send");
        EXPECT_EQ(rows[0].method, k.method);
        EXPECT_EQ(rows[0].param["eid"].toString(), Framework::user().externalID());
        EXPECT_EQ(rows[0].param["bonus"].toNumber(), collected[0]["response"]["bonus"].toNumber());
    }
    // The rows are cleared at the start of each pass, so what remains here belongs to the last
    // kind, the daily one.
    EXPECT_EQ(rows[0].param["bonusName"].toString(), "dailyBonus");
    EXPECT_EQ(rows[0].param["collectionBonus"].toNumber(), 25);
    // The server pays 5000 and 10000, not the amounts of the local level rows, which shows that
    // the balance is taken from its answer.
    EXPECT_EQ(player->player().credits, BALANCE + 5000 + 10000 + 25);
    EXPECT_EQ(Framework::user().credits(), BALANCE + 5000 + 10000 + 25);
}

TEST_F(TimeBonusTest, AnAlreadyCollectedAnswerWritesTheTimeAndRefreshesButReportsNothing) {
    for (const Kind& k : kKinds) {
        // The server knows of a collection ten seconds ago, while collectReady sets the local
        // field to 0. The client therefore believes the bonus is ready and asks.
        bonuses->setLastTime(k.action, NOW - 10);  // collected elsewhere
        rows.clear();
        collected.clear();
        refreshes = 0;
        TimeBonus& b = collectReady(k);
        EXPECT_EQ(field(k.field), NOW) << k.name;
        EXPECT_FALSE(b.ready());
        EXPECT_EQ(refreshes, 1);
        ASSERT_EQ(collected.size(), 1u);
        EXPECT_EQ(collected[0]["response"]["bonus"].toNumber(), 0);
        EXPECT_TRUE(rows.empty()) << k.name;
        EXPECT_EQ(Framework::user().credits(), 500) << "no balance in the answer, none made up";
    }
}

TEST_F(TimeBonusTest, ARefusalOrALostAnswerKeepsTheBonusCollectable) {
    for (const Kind& k : kKinds) {
        // Three presses follow one another: the first is refused, the second is paid but its
        // answer is lost, and the third is told that the bonus was already collected.
        bonuses->refuse(k.action);
        collected.clear();
        refreshes = 0;
        TimeBonus& b = collectReady(k);
        EXPECT_EQ(field(k.field), 0) << k.name;
        EXPECT_TRUE(b.ready());
        ASSERT_EQ(collected.size(), 1u);
        EXPECT_EQ(collected[0]["response"]["error"]["code"].toString(), testserver::BonusServer::REFUSAL_CODE);
        EXPECT_EQ(refreshes, 0);

        // The server pays but its answer is lost: nothing is announced, and the bonus stays collectable.
        bonuses->refuse(k.action, false);
        api->fault("game", k.action, {testserver::Fault::Kind::Fail, 0, 500, 1});
        b.collect();
        EXPECT_TRUE(waitFor([&] { return !b.collecting(); })) << k.name;
        // Still the one entry from the refusal: a lost answer adds no event of its own.
        EXPECT_EQ(collected.size(), 1u);
        EXPECT_TRUE(b.ready());
        EXPECT_EQ(field(k.field), 0);

        // The next press learns it was collected; the refreshed record brings what was paid.
        b.collect();
        EXPECT_TRUE(waitFor([&] { return collected.size() == 2; })) << k.name;
        EXPECT_EQ(collected[1]["response"]["bonus"].toNumber(), 0);
        EXPECT_EQ(field(k.field), NOW);
        EXPECT_FALSE(b.ready());
        EXPECT_EQ(refreshes, 1);
        // Two requests reached the server after the refusal was lifted, but it paid once.
        EXPECT_EQ(bonuses->paid(k.action), 1);
    }
    EXPECT_TRUE(rows.empty());
}

TEST_F(TimeBonusTest, OfflineTheAnswerIsEmptyAndNothingIsWritten) {
    Settings::OFFLINE_BEHAVIOR = true;  // the gate is closed
    for (const Kind& k : kKinds) {
        collected.clear();
        TimeBonus& b = collectReady(k);
        // Nothing was sent, yet one event with an empty answer is still reported, so listeners
        // hear back offline too.
        EXPECT_EQ(sent(k.action), 0u);
        ASSERT_EQ(collected.size(), 1u);
        EXPECT_TRUE(collected[0]["response"].isObject());
        EXPECT_TRUE(collected[0]["response"].keys().empty());
        EXPECT_EQ(field(k.field), 0);
        EXPECT_TRUE(b.ready());
    }
    EXPECT_TRUE(rows.empty());
    EXPECT_EQ(refreshes, 0);
}

TEST_F(TimeBonusTest, TwoFastPressesSendOneCollect) {
    for (const Kind& k : kKinds) {
        setField(k.field, 0);
        TimeBonus& b = k.get();
        b.update();
        b.collect();
        // Ignored because the first request is still open.
        b.collect();
        EXPECT_TRUE(waitFor([&] { return !b.collecting(); }));
        // Readiness has to end with the answer itself. If it waited for the next update(), this
        // press would send a second request.
        b.collect();  // after the answer, before the next tick
        // Gives an unwanted request time to reach the server before the count is checked.
        settle();
        EXPECT_EQ(sent(k.action), 1u) << k.name;
        EXPECT_EQ(bonuses->paid(k.action), 1);
    }
}

TEST_F(TimeBonusTest, ABonusThatIsNotReadySendsNothing) {
    for (const Kind& k : kKinds) {
        // One second short of the period, the closest case that must still be refused locally.
        setField(k.field, NOW - k.interval + 1);
        TimeBonus& b = k.get();
        b.update();
        b.collect();
        settle();
        EXPECT_EQ(sent(k.action), 0u) << k.name;
        EXPECT_FALSE(b.collecting());
    }
    EXPECT_TRUE(collected.empty());
}

TEST_F(TimeBonusTest, TheRefreshedPlayerBringsTheCollectSound) {
    SoundManager::init({SoundManager::COLLECTION_SOUNDS});
    const std::string channel = "sounds_sound|add_counter|parallel";
    collectReady(kKinds[0]);
    // The answer alone does not start the sound; it waits for the event that says the player's
    // data has been read again.
    EXPECT_FALSE(SoundManager::hasPendingPlay(channel)) << "not before the player is read again";
    EventDispatcherFW::dispatchEventWith(FwEventType::USER_DATA_UPDATED);
    EXPECT_TRUE(SoundManager::hasPendingPlay(channel));
    // The listener is gone after the first event, so later updates of the player do not play the
    // sound again.
    EXPECT_FALSE(EventDispatcherFW::hasEventListener(FwEventType::USER_DATA_UPDATED)) << "it listens once";
}

}  // namespace
