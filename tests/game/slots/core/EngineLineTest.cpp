// Every engine type's pays, groups and multipliers, as a table of lines.

#include <gtest/gtest.h>

#include "engine/debug/Debug.h"
#include "rt/core/Json.h"
#include "slots/core/ICombinationEngine.h"
#include "support/SlotFixtures.h"

using namespace slotfx;

namespace {

// What a line must yield. Group 100 is not an entry in the pay table but marks a line paid by its
// multipliers alone.
struct Expect {
    int group;           // 0: the line yields nothing
    double rew;          // without rewinds
    int64_t multiplier;  // 0: absent
};

// One row of the tables below. The settings come last and have a default, so that only cases with
// special rules need to name them.
struct LineCase {
    const char* name;
    int machine;
    std::vector<Group> groups;
    std::vector<int> cells;
    Expect want;
    rt::Value settings = rt::Value::object();
};

std::ostream& operator<<(std::ostream& os, const LineCase& c) { return os << c.name; }

class EngineLines : public ::testing::TestWithParam<LineCase> {
protected:
    void SetUp() override { freshServices(); }
};

TEST_P(EngineLines, Pays) {
    const auto& c = GetParam();
    // The number of cells sets the number of reels, so a case can describe a machine of any width.
    auto hall = lineMachine(c.machine, c.cells.size(), c.groups, c.settings);
    auto model = modelOn(hall);
    auto r = hall->combinationEngine().checkLine(0, middleGrid(c.cells), *model);
    if (c.want.group == 0) {
        EXPECT_FALSE(r.has_value());
        return;
    }
    ASSERT_TRUE(r.has_value());
    // Results number lines from 1, so line index 0 comes back as 1.
    EXPECT_EQ(r->id, 1);
    EXPECT_EQ(r->group, c.want.group);
    // Rewinds multiply the pay by one more than their count. Dividing that out compares the pay of
    // the line itself.
    EXPECT_DOUBLE_EQ(r->rew / (1 + r->rewindCount), c.want.rew);
    EXPECT_EQ(r->multiplier, c.want.multiplier);
    EXPECT_FALSE(r->bonus);
}

const std::vector<Group> sevens3 = {{rowsOf(3, {7}), 10}};
const std::vector<Group> fives3 = {{rowsOf(3, {5}), 10}};
// The draw is never below 0, so it stays above bounds of -1 and less, and the pays of type 6 stand
// without rewinds.
const rt::Value noRewinds = rt::Value::object({{"RULES", "{\"1\":-1,\"2\":-1,\"3\":-1}"}});

// Ids above 100 stand in for a missing symbol and multiply by what exceeds 100: 105 and 103 give 5
// * 3 = 15, so 10 becomes 150. A factor of 1 is reported as absent. Groups are tried in order:
// three 105 pay a plain 20 if their own group comes first, but 10 * 5 * 5 * 5 = 1250 if the group
// of 7s does. When no group fits, the factor itself is paid as group 100, unless the last group
// lists multipliers.
INSTANTIATE_TEST_SUITE_P(
    Type1, EngineLines,
    ::testing::Values(
        LineCase{"multiplier_stands_in_and_multiplies", 1, sevens3, {7, 105, 7}, {1, 50, 5}},
        LineCase{"two_multipliers_multiply", 1, sevens3, {7, 105, 103}, {1, 150, 15}},
        LineCase{"ids_100_and_101_stand_in_with_factor_1", 1, sevens3, {7, 101, 7}, {1, 10, 0}},
        LineCase{"multiplier_group_first_pays_plain",
                 1,
                 {{rowsOf(3, {105}), 20}, {rowsOf(3, {7}), 10}},
                 {105, 105, 105},
                 {1, 20, 0}},
        LineCase{"ordinary_group_first_pays_125_times",
                 1,
                 {{rowsOf(3, {7}), 10}, {rowsOf(3, {105}), 20}},
                 {105, 105, 105},
                 {1, 1250, 125}},
        LineCase{"no_group_pays_the_factor", 1, {{rowsOf(3, {7}), 10}}, {4, 105, 2}, {100, 5, 5}},
        LineCase{"no_factor_pay_after_a_multiplier_group",
                 1,
                 {{rowsOf(3, {7}), 10}, {rowsOf(3, {105}), 20}},
                 {4, 105, 2},
                 {0, 0, 0}},
        LineCase{"empty_cell_matches_nothing", 1, {{{{7}, {0, 7}, {7}}, 10}}, {7, 0, 7}, {0, 0, 0}},
        LineCase{"lower_group_number_pays", 1, {{rowsOf(3, {7, 8}), 10}, {rowsOf(3, {7}), 99}}, {7, 7, 7}, {1, 10, 0}},
        LineCase{
            "second_group_when_first_fails", 1, {{rowsOf(3, {8}), 10}, {rowsOf(3, {7}), 99}}, {7, 7, 7}, {2, 99, 0}},
        LineCase{"wild_listed_in_a_group_is_no_multiplier", 1, {{rowsOf(3, {999}), 10}}, {999, 999, 999}, {1, 10, 0}},
        LineCase{"group_missing_a_row_never_completes", 1, {{rowsOf(2, {7}), 10}}, {7, 7, 7}, {0, 0, 0}},
        LineCase{"machine_15_is_type_1", 15, sevens3, {7, 105, 7}, {1, 50, 5}}));

// The last reel is a pure multiplier and takes no part in matching: with 7, 7, 7, 8 the group of
// four 8s fails and the second group pays. Its factor is reported even when it is 1, unlike in
// type 1. An empty cell can match here if a group lists 0, so 4 * 2 = 8 is paid.
INSTANTIATE_TEST_SUITE_P(
    Type2, EngineLines,
    ::testing::Values(
        LineCase{"last_reel_multiplies", 2, {{rowsOf(3, {7}), 10}}, {7, 7, 7, 110}, {1, 100, 10}},
        LineCase{"plain_last_reel_reports_multiplier_1", 2, {{rowsOf(3, {7}), 10}}, {7, 7, 7, 5}, {1, 10, 1}},
        LineCase{"last_reel_never_decides", 2, {{rowsOf(4, {8}), 10}, {rowsOf(3, {7}), 3}}, {7, 7, 7, 8}, {2, 3, 1}},
        LineCase{"no_substitutes", 2, {{rowsOf(3, {7}), 10}}, {7, 105, 7, 5}, {0, 0, 0}},
        LineCase{"empty_cell_is_not_refused", 2, {{rowsOf(3, {0}), 4}}, {0, 0, 0, 102}, {1, 8, 2}}));

// The wild 999 replaces symbols of an ordinary group, but a group that lists 999 itself needs it
// in each listed place. So 999, 3, 3 fails the first group and pays the second, while three wilds
// pay the first. Multipliers do not substitute, and a 0 fails the line even where a row lists it.
INSTANTIATE_TEST_SUITE_P(
    Type4, EngineLines,
    ::testing::Values(
        LineCase{"wild_stands_in_for_an_ordinary_group",
                 4,
                 {{rowsOf(3, {999}), 50}, {rowsOf(3, {3}), 5}},
                 {999, 3, 3},
                 {2, 5, 0}},
        LineCase{"wild_group_takes_wilds_where_listed",
                 4,
                 {{rowsOf(3, {999}), 50}, {rowsOf(3, {3}), 5}},
                 {999, 999, 999},
                 {1, 50, 0}},
        LineCase{"multipliers_do_not_stand_in", 4, {{rowsOf(3, {3}), 5}}, {105, 3, 3}, {0, 0, 0}},
        LineCase{"empty_cell_refused_even_as_wild_position", 4, {{{{3}, {0}, {3}}, 5}}, {3, 0, 3}, {0, 0, 0}}));

// Ids 111 to 115 carry factors 1 to 5 here, and 102 still gives 2, but 105 has no factor. As in
// type 1, a factor can be paid alone as group 100.
INSTANTIATE_TEST_SUITE_P(Type3, EngineLines,
                         ::testing::Values(LineCase{"115_multiplies_by_5", 3, fives3, {5, 115, 5}, {1, 50, 5}},
                                           LineCase{"102_multiplies_by_2", 3, fives3, {5, 102, 5}, {1, 20, 2}},
                                           LineCase{"111_stands_in_with_factor_1", 3, fives3, {5, 111, 5}, {1, 10, 0}},
                                           LineCase{"wild_stands_in_with_factor_1", 3, fives3, {5, 999, 5}, {1, 10, 0}},
                                           LineCase{"105_has_no_factor_here", 3, fives3, {4, 105, 2}, {0, 0, 0}},
                                           LineCase{"factor_only_pay", 3, fives3, {4, 114, 2}, {100, 4, 4}}));

// Matches are counted over all five reels and must equal the group's rows. Reels past the last row
// are held against that row, so 7, 4, 7, 7, 2 has three matches and wins, while a fourth 7 makes
// the count too high and loses.
INSTANTIATE_TEST_SUITE_P(
    Type5, EngineLines,
    ::testing::Values(LineCase{"three_rows_three_matches", 5, {{rowsOf(3, {7}), 10}}, {7, 7, 7, 4, 2}, {1, 10, 0}},
                      LineCase{"last_row_serves_later_reels", 5, {{rowsOf(3, {7}), 10}}, {7, 4, 7, 7, 2}, {1, 10, 0}},
                      LineCase{"more_matches_than_rows_lose", 5, {{rowsOf(3, {7}), 10}}, {7, 7, 7, 7, 2}, {0, 0, 0}},
                      LineCase{
                          "multiplier_counts_and_multiplies", 5, {{rowsOf(3, {7}), 10}}, {7, 105, 7, 4, 2}, {1, 50, 5}},
                      LineCase{"no_factor_only_pay", 5, {{rowsOf(5, {7}), 10}}, {4, 105, 2, 1, 1}, {0, 0, 0}},
                      LineCase{"machine_7_is_type_5", 7, {{rowsOf(3, {7}), 10}}, {7, 4, 7}, {0, 0, 0}}));

// Multipliers work inside a group, 10 * 3 = 30, but are never paid alone. A group with two rows on
// three reels loses even if each reel shows its symbol.
INSTANTIATE_TEST_SUITE_P(
    Type6, EngineLines,
    ::testing::Values(
        LineCase{"group_pays_times_factor", 6, fives3, {5, 103, 5}, {1, 30, 3}, noRewinds},
        LineCase{"no_factor_only_pay", 6, fives3, {4, 105, 2}, {0, 0, 0}, noRewinds},
        LineCase{"group_with_fewer_rows_never_wins", 6, {{rowsOf(2, {5}), 10}}, {5, 5, 5}, {0, 0, 0}, noRewinds}));

// Tests written with TEST_F need a fixture without a parameter, so the table's fixture cannot
// serve them.
class EngineLineNumbering : public ::testing::Test {
protected:
    void SetUp() override { freshServices(); }
};

TEST_F(EngineLineNumbering, MiddleRowOfFiveReelsIsLineOneCellsSixToTen) {
    auto hall = lineMachine(1, 5, {{rowsOf(5, {7}), 10}});
    auto model = modelOn(hall);
    auto r = hall->combinationEngine().checkLine(0, middleGrid({7, 7, 7, 7, 7}), *model);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->id, 1);
    // The cells are counted from 1 in the result but from 0 in the settings: the middle row 5 to 9
    // is reported as 6 to 10.
    EXPECT_TRUE(r->line == (std::vector<int>{6, 7, 8, 9, 10}));
    auto v = toValue(*r);
    // Fields that do not apply, such as the multiplier, are left out of the JSON and not written
    // as 0. The order of the keys is part of the expected text.
    EXPECT_EQ(rt::json::stringify(v), "{\"id\":1,\"line\":[6,7,8,9,10],\"rew\":10,\"group\":1}");
}

TEST_F(EngineLineNumbering, LinesOffTheGridOrUnknownYieldNothing) {
    // Four lines for a grid of nine cells: a good one, one with cell 9 just past the end, one with
    // two cells for three reels, and one that is no number. Indexes 4 and -1 name no line at all.
    auto hall = lineMachine(1, 3, {{rowsOf(3, {7}), 10}}, rt::Value::object({{"LINES", "3,4,5|3,4,9|3,4|x,4,5"}}));
    auto model = modelOn(hall);
    auto grid = middleGrid({7, 7, 7});
    auto& engine = hall->combinationEngine();
    EXPECT_TRUE(engine.checkLine(0, grid, *model));
    for (int l : {1, 2, 3, 4, -1}) EXPECT_FALSE(engine.checkLine(l, grid, *model)) << l;
    // The line is valid but needs cells 3 to 5, and this grid ends at 2.
    EXPECT_FALSE(engine.checkLine(0, std::vector<int>{7, 7, 7}, *model));  // grid too short
}

}  // namespace
