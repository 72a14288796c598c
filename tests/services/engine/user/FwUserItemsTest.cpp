/*
 * Checks how lists of a player's items are built from loosely typed records, merged with later
 * ones and counted down to their expiry. Records are matched by id, so parsing again updates the
 * existing objects and pointers to them stay usable. The countdown runs on the virtual clock and
 * reports through events on each item. Boosters follow a different rule from plain items: what a
 * later list leaves out drops to zero.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UserFixture.h"
#include "engine/user/FwUserBingoBoosters.h"
#include "engine/user/FwUserItems.h"
#include "engine/utils/JsonUtil.h"
#include "model/common/Settings.h"

using rt::Value;

namespace {
class FwUserItemsTest : public UserFixture {
protected:
    // Expiry dates are in whole seconds, while the clock gives milliseconds.
    double nowSeconds() const { return std::floor(run->wallTimeMs() / 1000); }
};
}  // namespace

TEST_F(FwUserItemsTest, RecordsWithTheSameIdMergeIntoOneItem) {
    FwUserItems items(JsonUtil::parse(R"([{"id":1,"code":"powerup","amount":2,"type":"a"},
        {"id":"1","amount":"5"},{"code":"spotter","subcode":"daub","amount":1}])"));
    ASSERT_EQ(items.list.size(), 2u);
    // The id 1 and the text "1" are the same id. The later amount replaces the earlier one, so it
    // is 5 and not 7, and fields missing from the later record keep their value.
    EXPECT_EQ(items.list[0]->amount(), 5);
    EXPECT_EQ(items.list[0]->type(), "a");
    // A record without an id gets 0.
    EXPECT_EQ(items.list[1]->id(), 0);
    EXPECT_EQ(items.getItemBySubCode("daub"), items.list[1].get());
    // A record of records merges too; items it does not name stay.
    items.parse(JsonUtil::parse(R"({"x":{"id":7,"code":"room","subcode":"4","amount":1}})"));
    ASSERT_EQ(items.list.size(), 3u);
    EXPECT_EQ(items.getItemByCodeAndSubcode("room", "4")->id(), 7);
    // The sum of the amounts, 5 + 1 + 1, not the number of items.
    EXPECT_EQ(items.count(), 7);
    EXPECT_EQ(items.getItemById(99), nullptr);
}

TEST_F(FwUserItemsTest, EnabledFromFlagsNumbersAndTexts) {
    // A text counts as true unless it is empty, so "0" enables the item while the number 0 does
    // not.
    struct {
        Value given;
        bool expected;
    } cases[] = {{"0", true}, {0, false}, {1, true}, {"", false}, {true, true}, {false, false}};
    for (const auto& c : cases) {
        FwUserItems items(Value::array({Value::object({{"id", 1}, {"enabled", c.given}})}));
        EXPECT_EQ(items.list[0]->enabled(), c.expected) << c.given.dump();
    }
}

TEST_F(FwUserItemsTest, CountDownOnTheVirtualClockSwitchesTheItemOffOnce) {
    // The countdown must give the same results in both modes.
    for (bool offline : {true, false}) {
        Settings::OFFLINE_BEHAVIOR = offline;
        FwUserItems items(
            Value::array({Value::object({{"id", 1}, {"enabled", true}, {"dateExpired", nowSeconds() + 90}})}));
        FwUserItem& item = *items.list[0];
        int updated = 0, ended = 0;
        item.events().addEventListener(FwUserItem::TIME_UPDATED, [&](const FwEvent&) { ++updated; });
        item.events().addEventListener(FwUserItem::TIME_ENDED, [&](const FwEvent&) { ++ended; });
        EXPECT_EQ(item.timerTimeLeft().value_or("none"), "00:01:30") << offline;
        run->advance(30000);
        EXPECT_EQ(item.timerTimeLeft().value_or("none"), "00:01:00") << offline;
        // One update for each second passed.
        EXPECT_EQ(updated, 30);
        run->advance(60000);
        EXPECT_EQ(item.timeLeft(), 0);
        // At the end there is no text at all, rather than "00:00:00".
        EXPECT_FALSE(item.timerTimeLeft().has_value());
        EXPECT_FALSE(item.enabled());
        EXPECT_TRUE(item.expired());
        // An item that has ended must not report it again on later seconds.
        run->advance(5000);
        EXPECT_EQ(ended, 1) << offline;
        // A later record that enables it again lets the countdown end it again
        // (its first step runs at once).
        items.parse(Value::array({Value::object({{"id", 1}, {"enabled", true}})}));
        EXPECT_EQ(ended, 2) << offline;
        EXPECT_TRUE(item.expired());
    }
}

TEST_F(FwUserItemsTest, AnItemWithoutExpiryNeverEndsButMarksTheOwnPlayer) {
    FwUserItems items(Value::array({Value::object({{"id", 1}, {"enabled", true}})}));
    Framework::user().clearValueChanged();
    run->advance(10000);
    // A time left of 0 also stands for "no expiry", so it does not tell by itself that an item has
    // ended; enabled() does.
    EXPECT_EQ(items.list[0]->timeLeft(), 0);
    EXPECT_TRUE(items.list[0]->enabled());
    // The flag was cleared after the item was built, so only this change can have set it.
    items.list[0]->setAmount(3);
    EXPECT_TRUE(Framework::user().hasValueChanged());
}

TEST_F(FwUserItemsTest, ADestroyedOrDroppedItemStopsCounting) {
    int updated = 0;
    {
        // Ten seconds outlast the six that the test runs, so the silence comes from destroy() and
        // the end of the list, not from expiry.
        FwUserItems items(Value::array({Value::object({{"id", 1}, {"dateExpired", nowSeconds() + 10}})}));
        items.list[0]->events().addEventListener(FwUserItem::TIME_UPDATED, [&](const FwEvent&) { ++updated; });
        run->advance(2000);
        items.list[0]->destroy();
        run->advance(2000);
    }
    run->advance(2000);
    EXPECT_EQ(updated, 2);
}

TEST_F(FwUserItemsTest, BoostersTakeTheWholeListAndKeepTheOnesLeftOutAtZero) {
    // Numbers are read from the start of a text: "9x" gives the id 9 and "7x" the amount 7, so the
    // count is 2 + 7.
    FwUserBingoBoosters boosters(
        JsonUtil::parse(R"([{"id":3,"code":"a","amount":2},{"id":"9x","code":"b","amount":"7x"}])"));
    EXPECT_EQ(boosters.count(), 9);
    Value obj = boosters.toObject();
    EXPECT_EQ(obj.keys(), (std::vector<std::string>{"3", "9"}));
    EXPECT_EQ(obj["9"]["code"].toString(), "b");
    EXPECT_EQ(obj["9"]["amount"].toInt(), 7);
    // Booster 3 is left out and falls to 0 but stays in the list. Booster 9 takes the new amount
    // and keeps its code "b", since "changed" is not taken over.
    boosters.parse(JsonUtil::parse(R"([{"id":9,"code":"changed","amount":1}])"));
    ASSERT_EQ(boosters.list.size(), 2u);
    EXPECT_EQ(boosters.getBingoBoosterById(3)->amount(), 0);
    EXPECT_EQ(boosters.getBingoBoosterByCode("b")->amount(), 1);
    // A new booster without an amount starts at 0.
    boosters.parse(JsonUtil::parse(R"([{"id":4,"code":"c"}])"));
    EXPECT_EQ(boosters.getBingoBoosterById(4)->amount(), 0);
}
