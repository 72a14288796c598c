/*
 * Checks what a player's value object holds once built: its field names, their order, their
 * defaults and the flags on the fields. The own player's object starts with the same fields as the
 * plain one and appends its own, so the table of expected values can be run against the own object
 * alone. The remaining tests cover what two objects must not share and what a field built without
 * a default does.
 */
#include <gtest/gtest.h>

#include "engine/user/FwUserBingoBoosters.h"
#include "engine/user/FwUserItems.h"
#include "engine/user/FwUserVO.h"
#include "engine/user/UserVO.h"
#include "engine/user/UserVOField.h"
#include "UserFixture.h"

using rt::Value;

namespace {
class UserVOTest : public UserFixture {};

Value stored(const UserVO& vo, const char* name) { return vo.field(name)->value; }
}  // namespace

TEST_F(UserVOTest, EveryFieldHoldsItsDefault) {
    UserVO plain;
    FwUserVO own;
    EXPECT_EQ(plain.size(), 53u);
    // 53 fields in common plus 78 of the own player's. A field added to the common part changes
    // both counts.
    EXPECT_EQ(own.size(), 131u);
    struct {
        const char* name;
        Value expected;
    } cases[] = {
        {"externalID", "000000000000000"}, {"network", ""}, {"level", 1}, {"rating", 0}, {"brokerId", 1},
        {"coins", 0}, {"credits", 0}, {"vipPoints", 0}, {"vipStatus", 1}, {"age", ""}, {"sex", 0},
        {"isApp", false}, {"online", 0}, {"gift", 1}, {"helpRequest", 1}, {"helpRequestAllowed", true},
        {"publicProfile", 1}, {"hallId", 0}, {"gameCountry", UserConsts::DEFAULT_COUNTRY}, {"gameSex", 0},
        {"totalWin", 0}, {"maxWin", 0}, {"league", Value()},
        // the own player's
        {"uid", Value()}, {"lives", 5}, {"language", "en"}, {"locale", "en"}, {"payerStatus", "not_payer"},
        {"payerStatusBase", ""}, {"isSocialNetworkConnected", true}, {"authKey", ""}, {"admin", 0},
        {"lastLevel", 0}, {"mapOpened", 0}, {"moneyboxValue", 0}, {"dailyBonusCount", 0},
        {"tutorialSettings", Value()}, {"tutorialState", Value()}, {"currency", Value()}, {"ABGroups", Value()},
    };
    for (const auto& c : cases) {
        // Must stop the test here, because stored() dereferences the looked-up field without
        // checking it.
        ASSERT_TRUE(own.hasField(c.name)) << c.name;
        EXPECT_TRUE(stored(own, c.name).deepEquals(c.expected)) << c.name << " = " << stored(own, c.name).dump();
        EXPECT_FALSE(own.field(c.name)->local) << c.name;
        EXPECT_FALSE(own.field(c.name)->updatable) << c.name;
    }
    EXPECT_EQ(stored(plain, "rank")["code"].toString(), "rookie");
    for (const char* name : {"likes", "roomData", "collections", "pulltabsResult"})
        EXPECT_TRUE(stored(plain, name).deepEquals(Value::object())) << name;
    for (const char* name : {"groups", "lotteryTickets", "tutorialStatesOrder"})
        EXPECT_TRUE(stored(own, name).deepEquals(Value::array())) << name;
    EXPECT_FALSE(plain.hasField("authKey"));
    EXPECT_TRUE(own.hasField("activeScenarios"));
}

TEST_F(UserVOTest, FieldsKeepTheOrderOfTheTableAndTheOwnPlayersComeAfter) {
    FwUserVO own;
    auto names = own.names();
    EXPECT_EQ(names.front(), "externalID");
    EXPECT_EQ(names[8], "items");
    // Counting from zero, index 52 is the last of the 53 common fields and 53 the first of the own
    // player's.
    EXPECT_EQ(names[52], "pulltabsResult");
    EXPECT_EQ(names[53], "uid");
    EXPECT_EQ(names.back(), "activeScenarios");
}

TEST_F(UserVOTest, ValueObjectsNeverShareContainersOrRecords) {
    UserVO a, b;
    EXPECT_NE(a.field("items")->items, nullptr);
    EXPECT_NE(a.field("items")->items, b.field("items")->items);
    EXPECT_NE(a.field("bingoBoosters")->boosters, b.field("bingoBoosters")->boosters);
    // Both hold an empty object and so match by content; the strict comparison tells whether they
    // are the same container.
    EXPECT_FALSE(stored(a, "likes").strictEquals(stored(b, "likes")));
}

TEST_F(UserVOTest, AFieldWithoutADefaultLogsAndHoldsNoValue) {
    // Building the field with no argument is enough to write the log line expected below.
    UserVOField f;
    EXPECT_TRUE(f.value.isUndefined());
    EXPECT_TRUE(logged("UserVOField::__constructor - No value transferred!"));
}
