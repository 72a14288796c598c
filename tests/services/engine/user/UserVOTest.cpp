/*
 * Checks the state of freshly built value objects: which fields exist, in what order, with what
 * default and type, and that two objects share nothing mutable. UserVO carries the shared fields
 * and FwUserVO appends the own player's fields after them. Most tests look at the raw field
 * records through field(), while the last one reads through User, whose getters convert what is
 * stored. A change to the field table therefore has to be matched here in the counts, the
 * positions and the table of defaults.
 */
#include <gtest/gtest.h>

#include "UserFixture.h"
#include "engine/user/FwUserBingoBoosters.h"
#include "engine/user/FwUserItems.h"
#include "engine/user/FwUserVO.h"
#include "engine/user/UserVO.h"
#include "engine/user/UserVOField.h"

using rt::Value;

namespace {
class UserVOTest : public UserFixture {};

// Returns the raw stored value, bypassing the conversions in User. The field is dereferenced
// unchecked, so the name has to exist.
Value stored(const UserVO& vo, const char* name) { return vo.field(name)->value; }
}  // namespace

TEST_F(UserVOTest, EveryFieldHoldsItsDefault) {
    UserVO plain;
    FwUserVO own;
    // The own player's object has the 53 shared fields plus 78 more, 131 in total. Adding or
    // removing a field breaks these counts first.
    EXPECT_EQ(plain.size(), 53u);
    EXPECT_EQ(own.size(), 131u);
    // Rows hold raw defaults. Value() stands for a field with no value, which differs from 0 and
    // from an empty text.
    struct {
        const char* name;
        Value expected;
    } cases[] = {
        {"externalID", Value("000000000000000")},
        {"network", Value("")},
        {"level", Value(1)},
        {"rank", Value::object({{"code", "rookie"}})},
        {"rating", Value(0)},
        {"ratingPosition", Value(0)},
        {"brokerId", Value(1)},
        {"league", Value()},
        {"coins", Value(0)},
        {"credits", Value(0)},
        {"vipPoints", Value(0)},
        {"vipStatus", Value(1)},
        {"age", Value("")},
        {"birthday", Value("")},
        {"firstName", Value("")},
        {"lastName", Value("")},
        {"nickname", Value("")},
        {"sex", Value(0)},
        {"link", Value("")},
        {"city", Value("")},
        {"country", Value("")},
        {"email", Value("")},
        {"photoRecTemp", Value("")},
        {"photoSocial", Value("")},
        {"photoTemp", Value("")},
        {"isApp", Value(false)},
        {"online", Value(0)},
        {"gift", Value(1)},
        {"helpRequest", Value(1)},
        {"helpRequestAllowed", Value(true)},
        {"publicProfile", Value(1)},
        {"currentDauber", Value(0)},
        {"vip", Value(0)},
        {"likes", Value::object()},
        {"ticket", Value(0)},
        {"hallId", Value(0)},
        {"roomData", Value::object()},
        {"buyedCardsCount", Value(0)},
        {"collections", Value::object()},
        {"bingoCount", Value(0)},
        {"gameAge", Value("")},
        {"gameAvatar", Value("")},
        {"gameBirthday", Value("")},
        {"gameCountry", Value("usa")},  // the country table's default, whose flag exists
        {"gameCurrentLocation", Value("")},
        {"gameNickname", Value("")},
        {"gameSex", Value(0)},
        {"gameStatus", Value("")},
        {"totalWin", Value(0)},
        {"maxWin", Value(0)},
        {"pulltabsResult", Value::object()},
        {"uid", Value()},
        {"ABGroups", Value()},
        {"achievements", Value::object()},
        {"achievementsCounters", Value::object()},
        {"admin", Value(0)},
        {"assistantEnabled", Value(false)},
        {"authKey", Value("")},
        {"chatFont", Value(0)},
        {"episodesShowed", Value::object()},
        {"countBooster", Value(0)},
        {"currency", Value()},
        {"currencyCode", Value("")},
        {"currentWorld", Value(0)},
        {"emailVerified", Value("")},
        {"emailVerifyDate", Value("")},
        {"firstBonusChipsCount", Value(0)},
        {"firstBonusCount", Value(0)},
        {"freeSpins", Value(0)},
        {"groups", Value::array()},
        {"invitedFriends", Value("")},
        {"isActivePayer", Value(false)},
        {"isDetailedDebug", Value(false)},
        {"isEligiblePromo", Value(0)},
        {"isGuestMerged", Value(false)},
        {"isReceivedSpecialBonus", Value(false)},
        {"isSocialNetworkConnected", Value(true)},
        {"language", Value("en")},
        {"last1HourBonusTime", Value(0)},
        {"last2HoursBonusCount", Value(0)},
        {"last2HoursBonusTime", Value(0)},
        {"last3HoursBonusTime", Value(0)},
        {"last4minBonusTime", Value(0)},
        {"lastDailyBonusTime", Value(0)},
        {"lastDailyBonusCountUpdate", Value(0)},
        {"lastLevel", Value(0)},
        {"lastVisit", Value("")},
        {"lives", Value(5)},
        {"lifeTime", Value(0)},
        {"locale", Value("en")},
        {"lotteryTickets", Value::array()},
        {"mapOpened", Value(0)},
        {"musicLevel", Value(0)},
        {"needShowCheckDaily", Value(false)},
        {"needShowPatterns", Value(false)},
        {"noobRoundsCount", Value(0)},
        {"openedGamesLocations", Value::object()},
        {"payerInfo", Value::object()},
        {"payerStatus", Value("not_payer")},
        {"payerStatusBase", Value("")},
        {"paymentMobilePricepoints", Value::object()},
        {"playedRoundsCountPerDay", Value(0)},
        {"products", Value::object()},
        {"promosHistory", Value::object()},
        {"quests", Value::object()},
        {"questsShowHistory", Value::object()},
        {"skippedQuestGroups", Value::object()},
        {"raundCount", Value(0)},
        {"registration", Value(false)},
        {"selectedGamesLocations", Value::object()},
        {"sid", Value("")},
        {"soundLevel", Value(0)},
        {"specialBonus", Value(0)},
        {"statistic", Value::object()},
        {"tutorialRunning", Value(false)},
        {"tutorialSettings", Value()},
        {"tutorialState", Value()},
        {"tutorialStatesOrder", Value::array()},
        {"usedBoostersCount", Value(0)},
        {"userLevels", Value::object()},
        {"userNotifications", Value::object()},
        {"voiceLevel", Value(0)},
        {"isNewLoc", Value(false)},
        {"lastLevelWasWon", Value(false)},
        {"isAnotherLvl", Value(false)},
        {"isLockedOnLocation", Value(false)},
        {"moneyboxValue", Value(0)},
        {"dailyBonusCount", Value(0)},
        {"activeScenarios", Value::object()},
    };
    // The 131 fields less items and bingoBoosters give 129 rows, so a new field cannot be left out
    // of the table unnoticed. The two containers hold their content outside value and are checked
    // at the end.
    EXPECT_EQ(std::size(cases), 129u);  // all but the two containers
    for (const auto& c : cases) {
        // This has to be an ASSERT: it ends the test before stored() would dereference a missing
        // field.
        ASSERT_TRUE(own.hasField(c.name)) << c.name;
        // Contents are compared, not identity, so an empty object in the table matches a
        // separately created empty object in the field.
        EXPECT_TRUE(stored(own, c.name).deepEquals(c.expected)) << c.name << " = " << stored(own, c.name).dump();
        // The type is checked on its own to keep defaults such as 0, false and the empty text
        // distinct, however deepEquals treats them.
        EXPECT_EQ(stored(own, c.name).type(), c.expected.type()) << c.name;
        // Both flags start false, which leaves a field open to writes: a local field refuses them
        // unless it is also updatable.
        EXPECT_FALSE(own.field(c.name)->local) << c.name;
        EXPECT_FALSE(own.field(c.name)->updatable) << c.name;
    }
    // The rows above ran against the own player's object only. The plain one is checked for the
    // presence of the names in the shared definitions, and for the absence of one that belongs to
    // the own player.
    for (const UserVOFieldDef& d : UserVO::definitions()) EXPECT_TRUE(plain.hasField(d.name)) << d.name;
    EXPECT_FALSE(plain.hasField("authKey"));
    // These two fields keep their lists behind separate pointers, items and boosters, and both
    // start empty.
    EXPECT_EQ(own.field("items")->items->list.size(), 0u);
    EXPECT_EQ(own.field("bingoBoosters")->boosters->list.size(), 0u);
}

TEST_F(UserVOTest, FieldsKeepTheOrderOfTheTableAndTheOwnPlayersComeAfter) {
    FwUserVO own;
    auto names = own.names();
    EXPECT_EQ(names.front(), "externalID");
    // Positions count from zero. The container sits at its place in the table, among the plain
    // values, and is not moved to the end.
    EXPECT_EQ(names[8], "items");
    // Index 52 is the last of the 53 shared fields and 53 the first of the own player's, so these
    // two lines pin the seam between the groups.
    EXPECT_EQ(names[52], "pulltabsResult");
    EXPECT_EQ(names[53], "uid");
    EXPECT_EQ(names.back(), "activeScenarios");
}

TEST_F(UserVOTest, ValueObjectsNeverShareContainersOrRecords) {
    UserVO a, b;
    // The null check comes first because one missing container would also compare as different
    // from an existing one.
    EXPECT_NE(a.field("items")->items, nullptr);
    EXPECT_NE(a.field("items")->items, b.field("items")->items);
    EXPECT_NE(a.field("bingoBoosters")->boosters, b.field("bingoBoosters")->boosters);
    // Two empty objects are equal in content, so only the identity comparison can show that they
    // are separate. If they were one object, a like added to one user would appear on the other.
    EXPECT_FALSE(stored(a, "likes").strictEquals(stored(b, "likes")));
}

TEST_F(UserVOTest, AFieldWithoutADefaultLogsAndHoldsNoValue) {
    // Constructing the field without a default must not fail: it leaves a log line and an
    // undefined value.
    UserVOField f;
    EXPECT_TRUE(f.value.isUndefined());
    EXPECT_TRUE(logged("UserVOField::__constructor - No value transferred!"));
}

TEST_F(UserVOTest, TheDefaultsAsAPlayerReadsThem) {
    // The same defaults are now read through User, so the expectations are converted values and
    // not raw records.
    User own(std::make_shared<FwUserVO>(), true);
    // The clean form leaves out the bar and the network that externalID() would append.
    EXPECT_EQ(own.externalIDClean(), "000000000000000");
    EXPECT_EQ(own.level(), 1);
    EXPECT_EQ(own.brokerId(), 1);
    EXPECT_EQ(own.vipStatus(), 1);
    EXPECT_EQ(own.gift(), 1);
    EXPECT_EQ(own.helpRequest(), 1);
    EXPECT_EQ(own.publicProfile(), 1);
    EXPECT_TRUE(own.helpRequestAllowed());
    EXPECT_EQ(own.rank()["code"].toString(), "rookie");
    // From here on the own player's fields are mostly read by name with get(), and the caller
    // picks the type with toInt(), toString() or toBool().
    EXPECT_EQ(own.get("lives").toInt(), 5);
    EXPECT_EQ(own.get("language").toString(), "en");
    EXPECT_EQ(own.get("locale").toString(), "en");
    EXPECT_EQ(own.get("payerStatus").toString(), "not_payer");
    EXPECT_TRUE(own.get("isSocialNetworkConnected").toBool());
    // uid and league both store no value, yet read as 0 and as an empty text: the read converts to
    // the type of the field, so callers do not meet an undefined value.
    EXPECT_EQ(own.get("uid"), Value(0));
    EXPECT_EQ(own.league(), "");
}
