/*
 * Parses hall rows into HallData and checks the resulting fields, the derived settings keys, the
 * room settings and the access rules. SetUp fills the global CommonVariables::Rooms, from which a
 * hall picks its room while it is parsed, so the rooms must be in place before a HallData is built
 * from a row. The row helper supplies a complete valid row, and each test overrides just the
 * fields it is about. Closing times are judged against a fixed virtual clock until a server time
 * is given.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Framework.h"
#include "engine/debug/Debug.h"
#include "engine/user/User.h"
#include "engine/utils/JsonUtil.h"
#include "engine/utils/Time.h"
#include "model/common/CommonVariables.h"
#include "model/common/TokensCommon.h"
#include "model/game/slots/HallData.h"
#include "rt/core/Runtime.h"
#include "rt/core/StaticState.h"
#include "support/CoreState.h"
#include "support/VirtualRuntime.h"

using rt::Value;

namespace {
class HallDataTest : public ::testing::Test {
protected:
    static constexpr double kNow = 1781524800;  // unix seconds of the virtual clock's start

    void SetUp() override {
        rt::StaticState::resetAll();
        resetCoreState();
        Debug::setEcho(false);
        // Rooms 1 and 2 share the type "default" and differ in rank, so a cooling timeout of 30
        // rather than 1 proves that the skilled one was taken. BINGO_LINES is JSON text inside the
        // JSON: three keys give a count of 3, and "[]" gives 0.
        CommonVariables::Rooms = JsonUtil::parse(R"({
            "1": {"type": "default", "codeRanks": "rookie", "settings": {"COOLING_TIMEOUT": "1"}},
            "2": {"type": "default", "codeRanks": "skilled", "settings": {"COOLING_TIMEOUT": "30", "CHARGING_UPPER_LIMIT": "7",
                  "BINGO_POINTS_COUNT": "5", "CARD_SIZE": 25, "BINGO_LINES": "{\"a\":1,\"b\":2,\"c\":3}"}},
            "3": {"type": "valentine", "codeRanks": "skilled", "settings": {"COOLING_TIMEOUT": "45", "BINGO_LINES": "[]"}}})");
    }
    void TearDown() override { rt::StaticState::resetAll(); }

    // The extra members are set after the defaults, so a key given by the test replaces the
    // default one. Numbers are mostly passed as text, which makes the tests cover their conversion
    // as well.
    static Value row(std::initializer_list<rt::Member> extra) {
        Value r = Value::object({{"id", "7"},
                                 {"order_id", "2"},
                                 {"code", "rio"},
                                 {"type", "default"},
                                 {"subtype", "valentine"},
                                 {"enabled", "1"},
                                 {"allowed_level", "5"},
                                 {"payoff_rate", "0.95"},
                                 {"settings", Value::object()}});
        for (const auto& m : extra) r.set(m.first, m.second);
        return r;
    }
    static bool logged(const std::string& text) { return Debug::getAllLog("\n").find(text) != std::string::npos; }

    // The clock is started in milliseconds while closing times are in seconds, hence the factor:
    // 1781524800 becomes 1781524800000.
    rt::Runtime run{testsupport::virtualClock(kNow * 1000)};
};
}  // namespace

TEST_F(HallDataTest, TheDefaultRecord) {
    // A hall that has parsed nothing is still usable: its settings are an empty object rather than
    // null, and its unlock level of 1 admits a level 1 player.
    HallData h;
    EXPECT_EQ(h.id(), -1);
    EXPECT_EQ(h.order_id(), 1);
    EXPECT_EQ(h.type(), "default");
    EXPECT_EQ(h.subtype(), "default");
    EXPECT_EQ(h.code(), "");
    EXPECT_TRUE(h.enabled());
    EXPECT_EQ(h.allowed_level(), 1);
    EXPECT_FALSE(h.buyed());
    EXPECT_EQ(h.room_id(), -1);
    EXPECT_EQ(h.broker_id(), -1);
    EXPECT_TRUE(h.settings().deepEquals(Value::object()));
    EXPECT_EQ(h.room_settings().coolingTimeout(), 0);
    EXPECT_EQ(h.room_settings().bingoLinesCount(), 0);
    EXPECT_TRUE(h.room_settings().cardSize().isNull());
    EXPECT_TRUE(h.isAllowedNow(1));
}

TEST_F(HallDataTest, ParsingARowWithItsDerivedKeysAndRoomSettings) {
    // The name is looked up by the row's code, so "rio" gives "hall_rio". The table must be filled
    // before the hall is parsed.
    TokensCommon::items = Value::object({{"rio", "hall_rio"}});
    Value settings =
        Value::object({{"CARD_BASE_PRICE", "40"}, {"COINS_PER_BINGO", "3"}, {"AWARDS", R"({"1":100,"4":10})"}});
    Value r = row({{"settings", settings}});
    // Parsing writes the derived keys into the very settings object passed in, so they can be read
    // through the local handle. AWARDS arrives as JSON text and is stored decoded, which is why
    // "4" can be looked up to give 10.
    HallData h(r);
    EXPECT_EQ(h.id(), 7);
    EXPECT_EQ(h.order_id(), 2);
    EXPECT_EQ(h.name().toString(), "hall_rio");
    EXPECT_DOUBLE_EQ(h.payoff_rate(), 0.95);
    EXPECT_TRUE(h.settings().strictEquals(settings));  // kept, not copied
    EXPECT_EQ(settings["cardBasePrice"].toInt(), 40);
    EXPECT_EQ(settings["coinsPerBingo"].toInt(), 3);
    EXPECT_EQ(settings["awards"]["4"].toInt(), 10);
    // A "default" hall takes the skilled default room whatever its subtype.
    EXPECT_EQ(h.room_settings().coolingTimeout(), 30);
    EXPECT_EQ(h.room_settings().chargingUpperLimit(), 7);
    EXPECT_EQ(h.room_settings().bingoPointsCount(), 5);
    EXPECT_EQ(h.room_settings().bingoLinesCount(), 3);
    EXPECT_EQ(h.room_settings().cardSize().toString(), "25");
    // Parsing again keeps the same settings object and writes the keys again.
    settings.set("CARD_BASE_PRICE", "50");
    h.parse(r);
    EXPECT_TRUE(h.settings().strictEquals(settings));
    EXPECT_EQ(settings["cardBasePrice"].toInt(), 50);
    // No price: the derived key is not a number.
    HallData bare(row({}));
    // Needs isnan, because NaN compares unequal even to itself.
    EXPECT_TRUE(std::isnan(bare.settings()["cardBasePrice"].toNumber()));
}

TEST_F(HallDataTest, ASpecialHallTakesTheRoomOfItsSubtype) {
    // The row's default subtype is "valentine", which leads to room 3 with its timeout of 45 and
    // its empty list of lines.
    HallData h(row({{"type", "special"}}));
    EXPECT_EQ(h.room_settings().coolingTimeout(), 45);
    EXPECT_EQ(h.room_settings().bingoLinesCount(), 0);
    // No room has the type "panda", so the room settings keep their defaults and the log records
    // the absence.
    HallData none(row({{"type", "special"}, {"subtype", "panda"}}));
    EXPECT_EQ(none.room_settings().coolingTimeout(), 0);
    EXPECT_TRUE(logged("Cant parse roomData object. Data is null."));
}

TEST_F(HallDataTest, EnabledOnlyForTheIntegerOne) {
    struct {
        // The text "1" passes, so the value is converted to a number before the comparison. It is
        // not a test for truth: both "true" and 2 leave the hall disabled.
        Value given;
        bool enabled;
    } cases[] = {{"1", true}, {1, true}, {"0", false}, {"true", false}, {2, false}};
    for (const auto& c : cases) EXPECT_EQ(HallData(row({{"enabled", c.given}})).enabled(), c.enabled) << c.given.dump();
}

TEST_F(HallDataTest, ClosingTimeDisablesAHallOnceItHasPassed) {
    struct {
        Value closing;
        bool enabled;
    } cases[] = {{rt::numberToString(kNow - 1), false},
                 {rt::numberToString(kNow), true},
                 {rt::numberToString(kNow + 60), true},
                 {"soon", true}};
    for (const auto& c : cases) {
        HallData h(row({{"settings", Value::object({{"TAG_CLOSING_SOON", c.closing}})}}));
        EXPECT_EQ(h.enabled(), c.enabled) << c.closing.dump();
    }
    // The server clock wins once it is known.
    Time::updateTimes(Value::object({{"stime", kNow + 100}}));
    HallData h(row({{"settings", Value::object({{"TAG_CLOSING_SOON", rt::numberToString(kNow + 60)}})}}));
    EXPECT_FALSE(h.enabled());
}

TEST_F(HallDataTest, WhoIsAllowedNow) {
    User& user = Framework::user();
    HallData h(row({{"settings", Value::object({{"TAG_OPEN_FOR_ALL", "true"}})}}));  // allowed from level 5
    user.setLevel(1);
    EXPECT_FALSE(h.isAllowedNow());
    // A level passed in is tested against the unlock level in place of the player's own: 5 reaches
    // 5 although the player is at level 1.
    EXPECT_TRUE(h.isAllowedNow(5));
    user.setLevel(2);
    EXPECT_TRUE(h.isAllowedNow());   // open for all above level 1
    EXPECT_TRUE(h.isAllowedNow(1));  // which tests the own player's level
    HallData closed(row({}));
    user.setLevel(3);
    EXPECT_FALSE(closed.isAllowedNow());
    // A purchase lifts the level requirement: the player is at level 3 and the hall asks for 5.
    closed.setBuyed(true);
    EXPECT_TRUE(closed.isAllowedNow());
    // Being disabled outranks both the purchase and a level far above the requirement.
    closed.setEnabled(false);
    EXPECT_FALSE(closed.isAllowedNow(99));
}

TEST_F(HallDataTest, NullRowsAreLoggedAndChangeNothing) {
    HallData h(row({}));
    // The hall was parsed from a good row first, so the id of 7 shows that the null row did not
    // reset it to the default of -1.
    h.parse(Value::null());
    EXPECT_TRUE(logged("Cant parse HallData object. Data is null."));
    EXPECT_EQ(h.id(), 7);
}
