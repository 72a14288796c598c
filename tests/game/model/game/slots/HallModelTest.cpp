/*
 * Builds HallModel objects from one row of machine data and checks what comes out: parsed
 * settings, log entries, reel weights, symbol groups and the generation number of the tables.
 * hallRow makes the row from a machine number and a settings object, so a test names just the
 * settings it is about. Faulty settings do not stop the build; they read as absent or as 0 and
 * leave a text in the log.
 */
#include <gtest/gtest.h>

#include "engine/debug/Debug.h"
#include "model/game/slots/HallModel.h"
#include "support/SlotFixtures.h"

using namespace slotfx;

namespace {

class HallModelTest : public ::testing::Test {
protected:
    void SetUp() override { freshServices(); }
};

// Bets are whole numbers of the game data; one out of range is no stake.
TEST_F(HallModelTest, BetsOutOfRangeGiveNoDefaultStake) {
    // 1e300 is a well-formed number, so it is refused for its size and not for its spelling.
    HallModel hall(hallRow(4, rt::Value::object({{"BETS", "1e300"}, {"LINES", "0,1,2"}})));
    EXPECT_EQ(hall.defaultBetFor(2, 100), 0);
    EXPECT_EQ(hall.defaultBetFor(10, 1e9), 0);
    EXPECT_NE(Debug::getAllLog().find("bet"), std::string::npos);
}

TEST_F(HallModelTest, ReadsItsSettings) {
    HallModel hall(hallRow(4, rt::Value::object({
                                  {"BETS", "50, 100,500"},
                                  {"LINES", "5,6,7|0,4,8"},
                                  {"SPIN_SPEED", 0},
                                  {"AUTO_SPEED", "70"},
                                  {"WIN_LINE_DISPLAY_TIME", 1.5},
                                  {"SPIN_TIME", 3},
                                  {"GAMBLE_REWARDS", "2,4"},
                                  {"GAMBLE_STEPS", 5},
                                  {"START_COMBINATION", "1,2,3"},
                                  {"RULES", "{\"1\":0.2}"},
                              })));
    // The text list is cut at the commas and not trimmed, so the blank stays in " 100", while the
    // number list reads the same piece as 100.
    EXPECT_EQ(hall.bets(), (std::vector<std::string>{"50", " 100", "500"}));
    EXPECT_EQ(hall.betValues(), (std::vector<double>{50, 100, 500}));
    // A bar parts the lines and a comma the cells.
    EXPECT_EQ(hall.lines(), (std::vector<std::vector<int>>{{5, 6, 7}, {0, 4, 8}}));
    EXPECT_EQ(hall.spinSpeed(), 40);  // 0 keeps the default
    EXPECT_EQ(hall.autoSpeed(), 70);
    EXPECT_EQ(hall.timeOfShowWinLine(), 1.5);
    EXPECT_EQ(hall.spinTime(), 0.7);  // not taken from the settings
    EXPECT_EQ(hall.gamble()["rew"].size(), 2u);
    EXPECT_EQ(hall.gamble()["steps"].toNumber(), 5);
    EXPECT_TRUE(hall.bonus().isUndefined());
    EXPECT_EQ(hall.startCombination(), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(hall.rules()["1"].toNumber(), 0.2);
    EXPECT_FALSE(hall.hasSubstituteCombinations());
    EXPECT_TRUE(hall.enabled());
    EXPECT_EQ(hall.allowed_level(), 1);
}

TEST_F(HallModelTest, MalformedJsonSettingsAreLoggedAndAbsentWhileOtherMachinesBuild) {
    // Two rows hold JSON that breaks off, the third holds valid JSON of the wrong kind, and the
    // last is good. With the good one at the end, the test also shows that earlier failures do not
    // keep a later machine from being built.
    std::vector<rt::Value> rows = {
        hallRow(5, rt::Value::object({{"BETS", "50"}, {"RULES", "{\"1\": {"}})),
        hallRow(6, rt::Value::object({{"BETS", "50"}, {"SUBSTITUTE_COMBINATIONS", "[1,2"}})),
        hallRow(7, rt::Value::object({{"BETS", "50"}, {"SUBSTITUTE_COMBINATIONS", "[[1,2,3]]"}})),
        hallRow(8, rt::Value::object(
                       {{"BETS", "50"}, {"RULES", "{\"1\":0.5}"}, {"SUBSTITUTE_COMBINATIONS", "{\"1\":[1,2,3]}"}})),
    };
    std::vector<std::unique_ptr<HallModel>> halls;
    for (auto& row : rows) halls.push_back(std::make_unique<HallModel>(row));
    ASSERT_EQ(halls.size(), 4u);
    EXPECT_TRUE(halls[0]->rules().isUndefined());
    EXPECT_FALSE(halls[1]->hasSubstituteCombinations());
    EXPECT_FALSE(halls[2]->hasSubstituteCombinations());  // not an object keyed 1 .. N
    EXPECT_EQ(halls[3]->rules()["1"].toNumber(), 0.5);
    EXPECT_TRUE(halls[3]->hasSubstituteCombinations());
    auto log = Debug::getAllLog();
    EXPECT_NE(log.find("machine 5: RULES is not valid JSON"), std::string::npos);
    EXPECT_NE(log.find("machine 6: SUBSTITUTE_COMBINATIONS is not valid JSON"), std::string::npos);
    EXPECT_NE(log.find("machine 7: SUBSTITUTE_COMBINATIONS is not an object"), std::string::npos);
}

TEST_F(HallModelTest, EnabledAsTheServerWritesIt) {
    struct Case {
        rt::Value value;
        bool enabled;
    };
    // The text "0" is the telling case: being non-empty, it would pass a plain truth test, yet it
    // means disabled.
    for (const Case& c : {Case{1, true}, Case{0, false}, Case{"1", true}, Case{"0", false}, Case{true, true},
                          Case{false, false}, Case{"", false}, Case{rt::Value(), false}}) {
        rt::Value row = hallRow(3, rt::Value::object());
        row.set("enabled", c.value);
        EXPECT_EQ(HallModel(row).enabled(), c.enabled) << c.value.dump();
    }
}

TEST_F(HallModelTest, WeightsAreCutToTheirStripsAndFreeStripsFallBack) {
    HallModel hall(hallRow(1, rt::Value::object()));
    hall.setReels({{1, 2}, {3, 4}});
    // Each strip has two stops. The first weight list is cut from four entries to two, which drops
    // both 9s and leaves a total of 0; the second is brought up from one entry to two.
    hall.setReelsChances({{0, 0, 9, 9}, {1}});
    const auto& w = hall.weightedReels(false);
    ASSERT_EQ(w.size(), 2u);
    EXPECT_EQ(w[0].size(), 2u);
    EXPECT_EQ(w[0].total(), 0);
    EXPECT_EQ(w[1].size(), 2u);
    // Addresses are compared, not contents: with no free spin tables set, the getters hand out the
    // very same objects as for the normal reels.
    EXPECT_EQ(&hall.freespinReels(), &hall.reels());
    EXPECT_EQ(&hall.freespinReelsChances(), &hall.reelsChances());
    EXPECT_EQ(&hall.weightedReels(true), &hall.weightedReels(false));
}

TEST_F(HallModelTest, GroupsStopAtTheFirstMissingNumber) {
    HallModel hall(hallRow(1, rt::Value::object()));
    rt::Value table = groupsTable({{{{1}, {1}}, 5}, {{{2}, {2, 3}}, 7}});
    // Groups 1 and 2 exist and 4 is added without a 3, so reading ends after two groups.
    table["symbolGroup"].set("4", rt::Value::array({rt::Value::array({4})}));
    hall.setGroupsPaytable(table);
    ASSERT_EQ(hall.symbolGroups().size(), 2u);
    EXPECT_EQ(hall.symbolGroups()[1].rows[1], (std::vector<int>{2, 3}));
    EXPECT_EQ(hall.symbolGroups()[1].pay, 7);
}

TEST_F(HallModelTest, ChangedTablesGiveANewGeneration) {
    HallModel a(hallRow(1, rt::Value::object())), b(hallRow(1, rt::Value::object()));
    // Two machines built from equal rows still differ, so the number marks the tables of one
    // object and not their contents.
    EXPECT_NE(a.tablesGeneration(), b.tablesGeneration());
    auto before = a.tablesGeneration();
    a.setReels({{1}});
    EXPECT_NE(a.tablesGeneration(), before);
}

}  // namespace
