/*
 * Loads a table of seven halls and checks how the static functions of Game look them up, order
 * them, and choose one for a player's level. The table in CommonVariables::Halls does nothing
 * until Game::initHalls builds the registry from it; Game::updateBuyedHalls then marks the halls
 * the user's items pay for. Choosing a hall writes it to the GameModel reached through
 * GameMembers. All of this is shared static state, so the fixture resets it before and after each
 * test.
 */
#include <gtest/gtest.h>

#include "Framework.h"
#include "GameMembers.h"
#include "engine/debug/Debug.h"
#include "engine/user/FwUserItems.h"
#include "engine/user/User.h"
#include "engine/utils/JsonUtil.h"
#include "model/common/CommonVariables.h"
#include "model/common/Settings.h"
#include "model/game/slots/Game.h"
#include "model/game/slots/GameModel.h"
#include "model/game/slots/HallData.h"
#include "rt/core/Runtime.h"
#include "rt/core/StaticState.h"
#include "support/CoreState.h"
#include "support/VirtualRuntime.h"

using rt::Value;

namespace {

// Halls 1, 7, 4, 5 and 3 of type "default" (3 disabled), 9 and 11 "special".
const char* kHalls = R"({
    "a": {"id": "1", "order_id": "1", "code": "meadow", "type": "default", "enabled": "1", "allowed_level": "1"},
    "b": {"id": "7", "order_id": "3", "code": "harbour", "type": "default", "enabled": "1", "allowed_level": "5"},
    "c": {"id": "4", "order_id": "2", "code": "castle", "type": "default", "enabled": "1", "allowed_level": "8"},
    "d": {"id": "5", "order_id": "5", "code": "desert", "type": "default", "enabled": "1", "allowed_level": "9"},
    "e": {"id": "3", "order_id": "4", "code": "glacier", "type": "default", "enabled": "0", "allowed_level": "2"},
    "f": {"id": "9", "order_id": "2", "code": "carnival", "type": "special", "enabled": "1", "allowed_level": "6"},
    "g": {"id": "11", "order_id": "1", "code": "ball", "type": "special", "enabled": "1", "allowed_level": "4"}})";

class HallRegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::StaticState::resetAll();
        resetCoreState();
        Debug::setEcho(false);
        // Set after the resets, so that they cannot wipe it. The registry itself stays unbuilt
        // here, because the first test needs it empty and the others call initHalls themselves.
        CommonVariables::Halls = JsonUtil::parse(kHalls);
        Framework::user().setLevel(6);
    }
    void TearDown() override { rt::StaticState::resetAll(); }

    // Turns a null hall into 0, which no hall in the table has as its id, so the case tables can
    // write 0 for "none".
    static int id(const Game::HallPtr& hall) { return hall ? hall->id() : 0; }
    static std::vector<int> ids(const Game::HallList& list) {
        std::vector<int> out;
        for (const auto& h : list) out.push_back(h->id());
        return out;
    }

    // As a member, the runtime exists before SetUp runs and is destroyed after TearDown, so both
    // resets happen while it is alive.
    rt::Runtime run{testsupport::virtualClock()};
};

TEST_F(HallRegistryTest, AnEmptyRegistryFindsNothing) {
    // Without a registry the lookups give null. That differs from a miss in a filled registry,
    // which gives hall 1.
    EXPECT_EQ(Game::halls(), nullptr);
    EXPECT_EQ(Game::getHallById(1), nullptr);
    EXPECT_EQ(Game::getHallByCode("meadow"), nullptr);
    EXPECT_EQ(Game::getFirstHallByType("default"), nullptr);
    EXPECT_EQ(Game::getMaxAllowedHallByLevel(50), nullptr);
    EXPECT_TRUE(Game::getHallsByType("default").empty());
    EXPECT_EQ(Game::getLockedHallsCountBeforeCurrent("desert", "default"), 0);
    Framework::user().items().parse(
        Value::array({Value::object({{"id", 1}, {"code", "room"}, {"subcode", "7"}, {"amount", 1}})}));
    Game::updateBuyedHalls();  // nothing to mark
    Game::initHalls();
    // The items already hold hall 7, yet initHalls does not mark it. The marking is done by
    // updateBuyedHalls, which ran too early here and so has to run after initHalls.
    EXPECT_FALSE(Game::getHallById(7)->buyed());
}

TEST_F(HallRegistryTest, LookupsById) {
    Game::initHalls();
    ASSERT_NE(Game::halls(), nullptr);
    EXPECT_EQ(Game::halls()->size(), 7u);
    struct Case {
        Value asked;
        int found;
    };
    // An id may come as text, integer or floating-point number. Unknown, malformed and empty ids
    // fall back to hall 1 instead of null, so a caller cannot detect a miss by testing the
    // pointer.
    const Case cases[] = {{Value("7"), 7},   {Value(7), 7},   {Value(4.0), 4},
                          {Value("404"), 1}, {Value("x"), 1}, {Value(), 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked.dump());
        EXPECT_EQ(id(Game::getHallById(c.asked)), c.found);
    }
    EXPECT_EQ(id(Game::getHallByCode("castle")), 4);
    EXPECT_EQ(id(Game::getHallByCode("nowhere")), 1);
}

TEST_F(HallRegistryTest, ListsByTypeInOrderAndByLevel) {
    Game::initHalls();
    // Sorted by order_id, not by place in the table: order ids 1 to 5 belong to halls 1, 4, 7, 3
    // and 5. The disabled hall 3 is listed as well.
    EXPECT_EQ(ids(Game::getHallsByType("default")), (std::vector<int>{1, 4, 7, 3, 5}));
    EXPECT_EQ(ids(Game::getHallsByType("special")), (std::vector<int>{11, 9}));
    EXPECT_TRUE(Game::getHallsByType("bingo90").empty());
    EXPECT_EQ(id(Game::getFirstHallByType("special")), 11);
}

TEST_F(HallRegistryTest, TheHighestAllowedHallStopsAtTheFirstEnabledHallNotAllowed) {
    Framework::user().items().parse(
        Value::array({Value::object({{"id", 1}, {"code", "room"}, {"subcode", "5"}, {"amount", 1}}),
                      Value::object({{"id", 2}, {"code", "room"}, {"subcode", "4"}, {"amount", 0}})}));
    Game::initHalls();
    Game::updateBuyedHalls();
    EXPECT_TRUE(Game::getHallById(5)->buyed());
    EXPECT_FALSE(Game::getHallById(4)->buyed());  // an amount of 0 buys nothing
    struct Case {
        int level;
        const char* type;
        int found;
    };
    // The walk goes by allowed level and not by order_id. For "default" that is meadow 1, glacier
    // 2 (disabled), harbour 5, castle 8, desert 9, so level 6 ends at harbour. By order_id, castle
    // would follow meadow and the first case would give 1. At level 8 desert is reached through
    // its purchase alone, as it asks for level 9.
    const Case cases[] = {
        {6, "default", 7},  // castle (8) stops the walk: the bought desert behind it does not count
        {8, "default", 5},  // castle passed, desert bought
        {1, "default", 1},  // the disabled glacier (2) is skipped
        {6, "", 9},         // every type: ball (4), harbour (5), carnival (6), then castle
        {3, "special", 0},  // no special hall for level 3
        {6, "bingo90", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + c.type);
        EXPECT_EQ(id(Game::getMaxAllowedHallByLevel(c.level, c.type)), c.found);
    }
}

TEST_F(HallRegistryTest, LockedHallsBeforeTheCurrentOne) {
    Game::initHalls();
    Framework::user().setLevel(4);
    // Desert asks for level 9 and is locked too, but the current hall is not counted, or this
    // would be 3.
    EXPECT_EQ(Game::getLockedHallsCountBeforeCurrent("desert", "default"), 2);  // castle, harbour; glacier disabled
    EXPECT_EQ(Game::getLockedHallsCountBeforeCurrent("meadow", "default"), 0);
    EXPECT_EQ(Game::getLockedHallsCountBeforeCurrent("glacier", "default"), 0);  // the hall itself is disabled
}

TEST_F(HallRegistryTest, TheDefaultHallIsChosenOncePerRun) {
    // Static, because the accessor passed to install captures nothing and so could not read an
    // ordinary local variable.
    static GameModel* shown = nullptr;
    GameModel model;
    shown = &model;
    GameMembers::install({[] { return shown; }, nullptr, nullptr, nullptr});
    Game::initHalls();
    struct Case {
        const char* startRoom;
        int level;
        int expected;
    };
    // The first special hall is ball, at level 4. That is why carnival is taken at level 6 but not
    // at level 3, where harbour (5) is also out of reach and meadow remains.
    const Case cases[] = {
        {nullptr, 6, 7},     // the highest default hall the level allows
        {"castle", 6, 4},    // a start room of another type than "special" is always taken
        {"carnival", 6, 9},  // a special one once the first special hall is reached
        {"carnival", 3, 1},  // not yet: the highest default hall for level 3
        {"castle", 1, 1},    // a first-level player starts in the default hall
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.startRoom ? c.startRoom : "none");
        // The flag outlives a case. Left set, it would make setDefaultHall keep the earlier
        // choice, and the case would test nothing.
        Game::isDefaultRoomSet = false;
        model.reset();
        Framework::user().setLevel(c.level);
        Settings::GAME_DATA = c.startRoom ? Value::object({{"startRoom", c.startRoom}}) : Value::object();
        Game::setDefaultHall();
        EXPECT_EQ(model.currentHallData->id(), c.expected);
        Game::setDefaultHall();
    }
    // Once chosen, a later call keeps it.
    Framework::user().setLevel(9);
    // The start room is still castle, which level 9 would now be given if the choice were made
    // again. The flag is set, so hall 1 from the last case stays.
    Game::setDefaultHall();
    EXPECT_EQ(model.currentHallData->id(), 1);
}

// The lobby's choice after a change of player: the highest default hall the level allows.
TEST_F(HallRegistryTest, TheHallForALevelIsTheHighestDefaultHallItAllows) {
    static GameModel* shown = nullptr;
    GameModel model;
    shown = &model;
    GameMembers::install({[] { return shown; }, nullptr, nullptr, nullptr});
    Game::initHalls();
    // Two calls in a row give two different halls, so unlike setDefaultHall this choice is not
    // held after the first time.
    Game::selectHallForLevel(6);
    EXPECT_EQ(id(model.currentHallData), 7);
    Game::selectHallForLevel(1);
    EXPECT_EQ(id(model.currentHallData), 1);
}

TEST_F(HallRegistryTest, TableRowsByTypeAndRankAndPowerUpsById) {
    // Both rows share the type, so the rank has to decide, and "n" shows which row was found.
    CommonVariables::Rooms = JsonUtil::parse(R"({"1": {"type": "default", "codeRanks": "rookie"},
                                                 "2": {"type": "default", "codeRanks": "skilled", "n": 2}})");
    // The keys x and y play no part: a row is found by its id member, whether that is the text "5"
    // or the number 6. A miss gives null here, with no fallback row.
    CommonVariables::PowerUps = JsonUtil::parse(R"({"x": {"id": "5", "name": "coins"}, "y": {"id": 6}})");
    EXPECT_EQ(Game::getRoomByHallTypeAndRank("default", "skilled")["n"].toInt(), 2);
    EXPECT_TRUE(Game::getRoomByHallTypeAndRank("special", "skilled").isNull());
    EXPECT_EQ(Game::getBoosterDataById(5)["name"].toString(), "coins");
    EXPECT_TRUE(Game::getBoosterDataById(6).isObject());
    EXPECT_TRUE(Game::getBoosterDataById(7).isNull());
}

}  // namespace
