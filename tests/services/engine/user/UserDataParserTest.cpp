/*
 * Feeds records to User::updateUser and checks what reaches the player's fields, the change events
 * and the record itself. The parser converts values to suit their fields, logs and skips those
 * that do not fit, and takes some keys out of the record as it handles them. The record is changed
 * in place, so tests that look at it afterwards pass a named Value. Both plain players and the own
 * player are covered, since the own player has more fields and a parser of its own.
 */
#include <gtest/gtest.h>

#include "UserFixture.h"
#include "engine/user/FwUserBingoBoosters.h"
#include "engine/user/FwUserDataParser.h"
#include "engine/user/FwUserItems.h"
#include "engine/user/UserDataParser.h"
#include "engine/utils/JsonUtil.h"

using rt::Value;

namespace {
class UserDataParserTest : public UserFixture {
protected:
    User& own() { return Framework::user(); }
    Value payer(const char* json) {
        // The cast is unchecked and holds only for the own player, whose parser is a
        // FwUserDataParser. The summary goes straight to parsePayerInfo, without a record around
        // it.
        return static_cast<FwUserDataParser&>(own().parser()).parsePayerInfo(JsonUtil::parse(json));
    }
    // Keeps the order of the keys, so comparing the result checks the order of the operands as
    // well as their values.
    std::vector<std::string> trueOperands(const Value& info) {
        std::vector<std::string> out;
        for (const auto& k : info["operands"].keys())
            if (info["operands"][k].toBool()) out.push_back(k);
        return out;
    }
};
}  // namespace

TEST_F(UserDataParserTest, RecordKeysReachThePropertiesOfTheirNames) {
    User friendUser;
    watch(friendUser);
    Value record = JsonUtil::parse(
        R"({"level":12,"credits":"5000","firstName":"Ann","externalID":"77|fb","likes":{"likesCount":3},"authKey":"k"})");
    User::updateUser(record, friendUser);
    EXPECT_EQ(friendUser.level(), 12);
    // A number given as text is converted: "5000" arrives as 5000.
    EXPECT_EQ(friendUser.credits(), 5000);
    EXPECT_EQ(friendUser.externalID(), "77|fb");
    EXPECT_EQ(friendUser.likes()["likesCount"].toInt(), 3);
    // A key that only the own player has changes nothing on a friend.
    EXPECT_FALSE(friendUser.vo().hasField("authKey"));
    EXPECT_EQ(changes.size(), 6u);
}

TEST_F(UserDataParserTest, FlagsFromTextsAndIntegers) {
    struct {
        Value given;
        bool expected;
    } cases[] = {{"1", true}, {"true", true}, {1, true},    {"0", false},
                 {2, false},  {"yes", false}, {true, true}, {false, false}};
    for (const auto& c : cases) {
        User u;
        // The flag starts as the opposite of the expected value, so a record that was skipped
        // could not pass. 2 and "yes" are not skipped; they set the flag to false.
        u.setIsApp(!c.expected);
        Value record = Value::object({{"isApp", c.given}});
        User::updateUser(record, u);
        EXPECT_EQ(u.isApp(), c.expected) << c.given.dump();
        if (!c.given.isBool()) {
            // A flag that was not a boolean is left in the record as text, even when it came as an
            // integer such as 1 or 2.
            EXPECT_TRUE(record["isApp"].isString()) << c.given.dump();
        }
    }
}

TEST_F(UserDataParserTest, AValueOfTheWrongTypeIsLoggedAndSkipped) {
    // More than plain type errors are skipped: 1e12 is a number but too large for a 32-bit int,
    // true does not count as level 1, and mapOpened refuses -1.
    struct {
        const char* key;
        Value given;
    } cases[] = {{"credits", "lots"},
                 {"credits", Value::object()},
                 {"level", 1e12},
                 {"level", true},
                 {"firstName", Value::array()},
                 {"likes", 5},
                 {"groups", Value::object()},
                 {"credits", Value::null()},
                 {"mapOpened", -1}};
    for (const auto& c : cases) {
        // Each round starts with an empty log and a new player. Three cases use the key "credits",
        // and without the reset the later ones could pass on the log line of the first.
        rt::StaticState::resetAll();
        resetCoreState();
        Debug::setEcho(false);
        User& u = own();
        u.setCredits(100);
        u.setLevel(3);
        u.setFirstName("Ann");
        // Watching starts after the starting values are set, so any event recorded comes from the
        // record.
        watch(u);
        changes.clear();
        User::updateUser(Value::object({{c.key, c.given}}), u);
        EXPECT_TRUE(changes.empty()) << c.key << " " << c.given.dump();
        EXPECT_TRUE(logged("UserDataParser::parse - Key [" + std::string(c.key) + "] skipped")) << c.key;
    }
    EXPECT_EQ(own().credits(), 100);
}

TEST_F(UserDataParserTest, ItemsAndBoostersMergeAndLeaveTheRecord) {
    Value record = JsonUtil::parse(
        R"({"items":[{"id":4,"code":"room","subcode":"2","amount":1}],"bingoBoosters":[{"id":3,"code":"x","amount":"7x"}],"level":2})");
    User::updateUser(record, own());
    EXPECT_FALSE(record.has("items"));
    EXPECT_FALSE(record.has("bingoBoosters"));
    ASSERT_NE(own().items().getItemByCodeAndSubcode("room", "2"), nullptr);
    // The amount is read from the leading digits of the text: "7x" counts as 7.
    EXPECT_EQ(own().bingoBoosters().count(), 7);
}

TEST_F(UserDataParserTest, LifeTimeOnlyRises) {
    // A lower value is ignored (10 stored, 5 given, 10 kept), while a higher one replaces the
    // stored value (5 stored, 10 given).
    struct {
        int stored;
        int given;
        int expected;
    } cases[] = {{10, 5, 10}, {0, 5, 5}, {5, 10, 10}};
    for (const auto& c : cases) {
        // This local player hides the fixture's own() inside the loop. A new one for each case
        // keeps the stored values apart.
        User own(std::make_shared<FwUserVO>(), true);
        own.set("lifeTime", c.stored);
        Value record = Value::object({{"lifeTime", c.given}});
        User::updateUser(record, own);
        EXPECT_EQ(own.get("lifeTime").toInt(), c.expected) << c.stored << " " << c.given;
        // The key leaves the record even when its value was too low to be taken.
        EXPECT_FALSE(record.has("lifeTime"));
    }
}

TEST_F(UserDataParserTest, SoundLevels) {
    // The text may hold JSON with three levels, where "sounds" goes to soundLevel, "voice" to
    // voiceLevel and "music" to musicLevel.
    User::updateUser(Value::object({{"soundLevel", R"({"sounds":"50","voice":0,"music":100})"}}), own());
    EXPECT_EQ(own().get("soundLevel").toNumber(), 50);
    EXPECT_EQ(own().get("voiceLevel").toNumber(), 0);
    EXPECT_EQ(own().get("musicLevel").toNumber(), 100);
    // A bare number in the text sets the sound level alone, so music stays at 100.
    User::updateUser(Value::object({{"soundLevel", "70"}}), own());
    EXPECT_EQ(own().get("soundLevel").toNumber(), 70);
    EXPECT_EQ(own().get("musicLevel").toNumber(), 100);
    // Text that does not parse changes nothing: the level stays at 70.
    User::updateUser(Value::object({{"soundLevel", "{not json"}}), own());
    EXPECT_EQ(own().get("soundLevel").toNumber(), 70);
}

TEST_F(UserDataParserTest, ARegistrationRecordTakesTheFirstBonusesBeforeTheCoins) {
    std::vector<std::string> events;
    // The recorder holds the local list by reference, so it may be called only while this test
    // runs.
    FwUserDataParser::sendGAEvent = [&](const std::string& e, double v, const std::string& area) {
        events.push_back(e + " " + std::to_string(static_cast<int>(v)) + " [" + area + "]");
    };
    Value record = JsonUtil::parse(R"({"is_registr":1,"coins":25,"credits":5000,"countBoosters":3})");
    User::updateUser(record, own());
    EXPECT_TRUE(own().get("registration").toBool());
    // The first bonus is the coin balance before this record's 25 coins are applied, hence 0,
    // while the chips bonus already takes the record's 5000.
    EXPECT_EQ(own().get("firstBonusCount").toNumber(), 0);
    EXPECT_EQ(own().get("firstBonusChipsCount").toNumber(), 5000);
    EXPECT_EQ(own().get("countBooster").toInt(), 3);
    EXPECT_EQ(own().coins(), 25);
    EXPECT_EQ(own().credits(), 5000);
    EXPECT_FALSE(record.has("is_registr"));
    EXPECT_EQ(events, (std::vector<std::string>{"LevelReached:Level1 1 []"}));
    // Any other value stays in the record and sets nothing.
    Value again = JsonUtil::parse(R"({"is_registr":0})");
    // The first record left the flag true, so it is cleared here to show that a 0 does not set it.
    own().set("registration", false);
    User::updateUser(again, own());
    EXPECT_TRUE(again.has("is_registr"));
    EXPECT_FALSE(own().get("registration").toBool());
}

TEST_F(UserDataParserTest, TheOwnPlayersKeysLeaveTheRecord) {
    int tutorial = 0;
    // Replaces the hook that receives the tutorial states with a counter, to show that it is
    // called exactly once for the record.
    static_cast<FwUserDataParser&>(own().parser()).tutorialStatesCreate = [&](const Value&) { ++tutorial; };
    Value record = JsonUtil::parse(R"({"items":[],"bingoBoosters":[],"lifeTime":3,"tutorialState":"101",
        "soundLevel":5,"lotteryTickets":{"a":{"x":1,"y":2},"b":3},"lastDailyBonusTime":1700000000,
        "payerInfo":{},"activeScenarios":{"1":{"range_left":4}},"is_registr":"1","level":4})");
    User::updateUser(record, own());
    // Level is handled as a plain field and stays; the other keys are taken out as they are
    // handled.
    EXPECT_EQ(record.keys(), (std::vector<std::string>{"level"}));
    EXPECT_EQ(tutorial, 1);
    // Objects become arrays of their values at each depth: {"x":1,"y":2} turns into [1,2], and the
    // outer object into [[1,2],3].
    EXPECT_TRUE(own().get("lotteryTickets").deepEquals(JsonUtil::parse("[[1,2],3]")));
    EXPECT_EQ(own().get("lastDailyBonusTime").toNumber(), 1700000000);
    EXPECT_EQ(own().activeScenarios()["1"]["range_left"].toInt(), 4);
    EXPECT_EQ(own().level(), 4);
}

TEST_F(UserDataParserTest, LocalFieldsStopBeingUpdatableAfterARecord) {
    UserVOField* f = own().vo().field("level");
    // A local field accepts a record only while it is updatable, and the first record ends that: 9
    // is taken, then 10 is ignored.
    f->local = true;
    f->updatable = true;
    User::updateUser(Value::object({{"level", 9}}), own());
    EXPECT_EQ(own().level(), 9);
    EXPECT_FALSE(f->updatable);
    User::updateUser(Value::object({{"level", 10}}), own());
    EXPECT_EQ(own().level(), 9);
}

TEST_F(UserDataParserTest, PayerOperands) {
    // The status operand follows payerStatus and not the purchases: the fifth case has one
    // purchase and still gets not_payer, and "other" gets no status operand. Numbers may come as
    // text: a count of "5" gives pur_cnt_3plus and a sum of "40" gives spend_high.
    struct {
        const char* summary;
        const char* status;
        std::vector<std::string> operands;
    } cases[] = {
        {"{}", "not_payer", {"all", "not_payer"}},
        {R"({"cnt":2,"sum":9.98,"max":4.99})",
         "active_payer",
         {"all", "active_payer", "spend_any", "spend_mid", "pur_cnt_2_3", "pur_tr_low"}},
        {R"({"cnt":1,"sum":7,"max":15})",
         "not_active_payer",
         {"all", "not_active_payer", "spend_any", "spend_mid", "pur_cnt_1", "pur_tr_mid"}},
        {R"({"cnt":"5","sum":"40","max":20})",
         "other",
         {"all", "spend_any", "spend_high", "pur_cnt_3plus", "pur_tr_high"}},
        {R"({"cnt":1,"sum":15,"max":"x"})",
         "not_payer",
         {"all", "not_payer", "spend_any", "spend_mid", "pur_cnt_1", "pur_tr_high"}},
        {R"({"cnt":1,"sum":0.005,"max":0.005})",
         "not_payer",
         {"all", "not_payer", "spend_low", "pur_cnt_1", "pur_tr_low"}},
    };
    for (const auto& c : cases) {
        // The status must be in place before the summary is parsed, since the operands are worked
        // out from it.
        own().set("payerStatus", c.status);
        Value info = payer(c.summary);
        // Operands that do not apply are present too, as false, so the number of keys is the same
        // for every summary.
        EXPECT_EQ(info["operands"].keys().size(), 14u);
        EXPECT_EQ(trueOperands(info), c.operands) << c.summary << " " << c.status;
    }
    Value empty = payer("{}");
    EXPECT_EQ(empty["cnt"], Value(0));
    EXPECT_EQ(empty["sum"], Value(0));
    EXPECT_EQ(empty["max"], Value(0));
}

TEST_F(UserDataParserTest, APayerStatusOfTheSameRecordRecomputesTheOperands) {
    // payerInfo stands before payerStatus here, so operands worked out with the old status must be
    // redone once the new one arrives. A sum of 5 is still spend_low, while 7 in the cases above
    // is spend_mid.
    Value record = JsonUtil::parse(R"({"payerInfo":{"cnt":1,"sum":5,"max":5},"payerStatus":"active_payer"})");
    User::updateUser(record, own());
    Value ops = own().get("payerInfo")["operands"];
    EXPECT_TRUE(ops["active_payer"].toBool());
    EXPECT_FALSE(ops["not_payer"].toBool());
    EXPECT_TRUE(ops["spend_low"].toBool());
}
