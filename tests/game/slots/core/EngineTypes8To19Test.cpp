// Engine types 8, 9, 12, 14 and 19: pays as a table of lines, then rewinds, the
// bonus wheel, near wins, and the per-grid shortcut against a plain evaluation.

#include <gtest/gtest.h>

#include "engine/debug/Debug.h"
#include "rt/core/Json.h"
#include "slots/core/CombinationEngine.h"
#include "slots/core/CombinationEngineType12.h"
#include "slots/core/CombinationEngineType14.h"
#include "slots/core/CombinationEngineType19.h"
#include "slots/core/CombinationEngineType8.h"
#include "slots/core/CombinationEngineType9.h"
#include "support/SlotBenchMachine.h"
#include "support/SlotFixtures.h"

using namespace slotfx;

namespace {

// The full pay is compared here, with nothing divided out, because the line cases run under rules
// that draw no rewinds.
struct Want {
    int group;  // 0: the line yields nothing
    double rew;
    int64_t multiplier;  // 0: absent
};

struct LineCase {
    const char* name;
    int machine;
    std::vector<Group> groups;
    std::vector<int> cells;
    Want want;
};

std::ostream& operator<<(std::ostream& os, const LineCase& c) { return os << c.name; }

// Rules under which no rewind is ever drawn.
const rt::Value kNoRewinds = rt::Value::object({{"RULES", "{\"1\":-1,\"2\":-1,\"3\":-1}"}});

// Carries the table of lines for all the later types; each type adds its own set of cases below,
// named after it.
class LaterEngineLines : public ::testing::TestWithParam<LineCase> {
protected:
    void SetUp() override { freshServices(); }
};

TEST_P(LaterEngineLines, Pays) {
    const auto& c = GetParam();
    // The same rules go to every case, including types that have no rewinds, so the table needs no
    // settings of its own.
    auto hall = lineMachine(c.machine, c.cells.size(), c.groups, kNoRewinds);
    auto model = modelOn(hall);
    auto r = hall->combinationEngine().checkLine(0, middleGrid(c.cells), *model);
    if (c.want.group == 0) {
        EXPECT_FALSE(r.has_value());
        return;
    }
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->id, 1);
    EXPECT_EQ(r->line.size(), c.cells.size());
    EXPECT_EQ(r->group, c.want.group);
    EXPECT_DOUBLE_EQ(r->rew, c.want.rew);
    EXPECT_EQ(r->multiplier, c.want.multiplier);
    EXPECT_FALSE(r->bonus);
    EXPECT_EQ(r->rewindCount, 0);
}

// A pay table of one group in which each row accepts a single id.
std::vector<Group> only(size_t rows, int id, double pay) { return {{rowsOf(rows, {id}), pay}}; }

// From 100 up, an id is read as its hundreds, and that digit is the factor: 201 and 299 both read
// 200 and give 2 * 2 = 4, and 999 reads 900 and gives 9. Groups are compared with the read ids, so
// one listing 200 matches 201, 250 and 299, while one listing 105 cannot match and 201, 305, 102
// pays the 7s with 2 * 3 * 1 = 6.
INSTANTIATE_TEST_SUITE_P(
    Type8, LaterEngineLines,
    ::testing::Values(LineCase{"ids_201_and_299_count_as_200_factor_2", 8, only(3, 7, 10), {7, 201, 299}, {1, 40, 4}},
                      LineCase{"ids_100_to_199_stand_in_with_factor_1", 8, only(3, 7, 10), {7, 150, 7}, {1, 10, 0}},
                      LineCase{"wild_id_reads_900_factor_9", 8, only(3, 7, 10), {7, 999, 7}, {1, 90, 9}},
                      LineCase{"multiplier_group_lists_read_ids", 8, only(3, 200, 20), {201, 250, 299}, {1, 20, 0}},
                      LineCase{"all_multipliers_pay_first_ordinary_group",
                               8,
                               {{rowsOf(3, {105}), 20}, {rowsOf(3, {7}), 10}},
                               {201, 305, 102},
                               {2, 60, 6}},
                      LineCase{"no_factor_only_pay", 8, only(3, 7, 10), {4, 205, 2}, {0, 0, 0}},
                      LineCase{"empty_cell_matches_nothing", 8, {{{{7}, {0, 7}, {7}}, 10}}, {7, 0, 7}, {0, 0, 0}},
                      LineCase{"machine_17_is_type_8", 17, only(3, 7, 10), {7, 201, 7}, {1, 20, 2}}));

// Factors are the id less 100, so 102, 103, 104 give 2 * 3 * 4 = 24 and pay 240 through the first
// ordinary group, as the group of 105 does not list them. Multipliers alone pay as group 100 only
// when the last group is an ordinary one. A group must have a row for each reel, and a wild
// matches where a row lists it.
INSTANTIATE_TEST_SUITE_P(
    Type9, LaterEngineLines,
    ::testing::Values(
        LineCase{"multiplier_stands_in_for_a_plain_group",
                 9,
                 {{rowsOf(5, {7}), 50}, {rowsOf(5, {1, 2}), 5}},
                 {2, 1, 105, 2, 1},
                 {2, 25, 5}},
        LineCase{"id_100_stands_in_with_factor_1", 9, only(5, 7, 10), {7, 100, 7, 7, 7}, {1, 10, 0}},
        LineCase{"factor_only_pay_after_a_plain_last_group", 9, only(5, 8, 50), {5, 103, 7, 2, 1}, {100, 3, 3}},
        LineCase{"no_factor_only_pay_after_a_multiplier_group",
                 9,
                 {{rowsOf(5, {8}), 50}, {rowsOf(5, {105}), 20}},
                 {5, 103, 7, 2, 1},
                 {0, 0, 0}},
        LineCase{"all_multipliers_pay_first_ordinary_group",
                 9,
                 {{rowsOf(3, {105}), 20}, {rowsOf(3, {7}), 10}},
                 {102, 103, 104},
                 {2, 240, 24}},
        LineCase{"group_with_fewer_rows_than_reels_never_pays", 9, only(3, 7, 10), {7, 7, 7, 7, 7}, {0, 0, 0}},
        LineCase{"empty_cell_matches_nothing", 9, {{{{7}, {0, 7}, {7}}, 10}}, {7, 0, 7}, {0, 0, 0}},
        // A wild listed in a group row matches without multiplying the pay.
        LineCase{
            "wild_in_a_group_row_has_no_factor", 9, {{rowsOf(5, {7, 999}), 10}}, {7, 999, 7, 999, 7}, {1, 10, 0}}));

// Two-digit ids count as their tens digit, so 23, 2, 29 are three 2s. Likewise 100 reads as 10, an
// ordinary symbol that neither substitutes nor multiplies. Above 100 the factor is the id less
// 100: 23, 112, 27 pays 10 * 12 = 120. Rows beyond the last reel are ignored, which lets a group
// of four pay on three reels.
INSTANTIATE_TEST_SUITE_P(
    Type12, LaterEngineLines,
    ::testing::Values(LineCase{"two_digit_ids_read_as_their_tens", 12, only(3, 2, 10), {23, 2, 29}, {1, 10, 0}},
                      LineCase{"id_100_reads_as_10_a_plain_symbol", 12, only(3, 10, 7), {100, 100, 100}, {1, 7, 0}},
                      LineCase{"id_100_is_no_multiplier", 12, only(3, 7, 10), {7, 100, 7}, {0, 0, 0}},
                      LineCase{"marked_symbols_with_a_multiplier", 12, only(3, 2, 10), {23, 112, 27}, {1, 120, 12}},
                      LineCase{"factor_only_pay", 12, only(5, 8, 50), {5, 103, 7, 2, 1}, {100, 3, 3}},
                      LineCase{"no_factor_only_pay_after_a_multiplier_group",
                               12,
                               {{rowsOf(5, {8}), 50}, {rowsOf(5, {105}), 20}},
                               {5, 103, 7, 2, 1},
                               {0, 0, 0}},
                      LineCase{"group_longer_than_the_line_still_pays", 12, only(4, 7, 10), {7, 7, 7}, {1, 10, 0}}));

// A group is compared from the first reel for as many reels as it has rows, and the rest may show
// anything, even an empty cell. A group with more rows than reels cannot be completed. Ids are
// read as in type 12: 71 and 75 are 7s, and 100 is a 10.
INSTANTIATE_TEST_SUITE_P(
    Type14, LaterEngineLines,
    ::testing::Values(
        LineCase{"three_row_group_pays_whatever_follows", 14, only(3, 7, 10), {7, 7, 7, 1, 2}, {1, 10, 0}},
        LineCase{"more_rows_than_reels_never_pay", 14, only(6, 7, 10), {7, 7, 7, 7, 7}, {0, 0, 0}},
        LineCase{"skipped_position_may_be_empty", 14, only(2, 7, 10), {7, 7, 0}, {1, 10, 0}},
        LineCase{"two_digit_ids_read_as_their_tens", 14, only(3, 7, 10), {71, 7, 75}, {1, 10, 0}},
        LineCase{"id_100_reads_as_10", 14, only(3, 7, 10), {7, 100, 7}, {0, 0, 0}},
        LineCase{"multiplier_above_100_multiplies", 14, only(3, 7, 10), {7, 105, 7}, {1, 50, 5}},
        LineCase{"no_factor_only_pay", 14, only(3, 8, 10), {7, 105, 7}, {0, 0, 0}}));

// The rows are looked for from left to right with other symbols allowed between them, and the
// number of matches must be exact. In 7, 4, 7, 7, 5 three rows are found; with four 7s the group
// of three loses, but a group of four pays. Multipliers stand in only if at least one plain symbol
// is matched too, except in a group that lists them itself.
INSTANTIATE_TEST_SUITE_P(
    Type19, LaterEngineLines,
    ::testing::Values(
        LineCase{"rows_found_in_order_with_others_between", 19, only(3, 7, 10), {7, 4, 7, 7, 5}, {1, 10, 0}},
        LineCase{"one_match_more_than_rows_loses", 19, only(3, 7, 10), {7, 7, 7, 7, 5}, {0, 0, 0}},
        LineCase{"four_row_group_pays_that_line",
                 19,
                 {{rowsOf(3, {7}), 10}, {rowsOf(4, {7}), 30}},
                 {7, 7, 7, 7, 5},
                 {2, 30, 0}},
        LineCase{"multiplier_matched_in_order_multiplies", 19, only(3, 7, 10), {7, 4, 105, 7, 5}, {1, 50, 5}},
        LineCase{"multipliers_alone_pay_no_plain_group", 19, only(3, 7, 10), {105, 103, 102}, {0, 0, 0}},
        LineCase{"multiplier_group_needs_no_plain_symbol", 19, only(3, 105, 20), {105, 105, 105}, {1, 20, 0}},
        LineCase{"empty_cell_matches_nothing", 19, {{{{7}, {0}, {7}}, 10}}, {7, 0, 7}, {0, 0, 0}},
        LineCase{"machine_25_is_type_19", 25, only(3, 7, 10), {7, 4, 7, 7, 5}, {1, 10, 0}}));

// Base for the single tests and, through inheritance, for the near-win table.
class LaterEngines : public ::testing::Test {
protected:
    void SetUp() override { freshServices(); }
};

TEST_F(LaterEngines, ThirdLineOfTheMiddleRowPaysTheSecondGroupTimesFive) {
    auto hall = lineMachine(9, 5, {{rowsOf(5, {7}), 50}, {rowsOf(5, {1, 2}), 5}},
                            rt::Value::object({{"LINES", "0,1,2,3,4|10,11,12,13,14|5,6,7,8,9"}}));
    auto model = modelOn(hall);
    // Index 2 is the middle row because LINES names it third, hence id 3 in the result. The first
    // group fails, and 105 completes the second: 5 * 5 = 25.
    auto r = hall->combinationEngine().checkLine(2, middleGrid({2, 1, 105, 2, 1}), *model);
    ASSERT_TRUE(r);
    EXPECT_EQ(rt::json::stringify(toValue(*r)),
              "{\"id\":3,\"line\":[6,7,8,9,10],\"rew\":25,\"group\":2,\"multiplier\":5}");
}

// ---- type 9: rewinds ----

TEST_F(LaterEngines, RewindCountByGroupAndDraw) {
    // The bounds are 0, 0.5 and 0.7, but the group has a say as well: at the same draw of 0.30,
    // groups 4 and 11 get two rewinds and group 3 none. Group 8 and the factor-only group 100 get
    // none even at 0, the draw that would always give one. Group 7 at 0.75 is past the last bound.
    CombinationEngineType6::RewindRules rules{0, 0.5, 0.2};
    struct Case {
        double chance;
        int group, count;
    };
    const Case cases[] = {{0.00, 4, 1}, {0.30, 4, 2}, {0.30, 3, 0}, {0.30, 11, 2},
                          {0.70, 5, 3}, {0.75, 7, 0}, {0.00, 8, 0}, {0.00, 100, 0}};
    for (auto c : cases)
        EXPECT_EQ(CombinationEngineType9::checkRewind(rules, c.chance, c.group), c.count) << c.chance << " " << c.group;
}

TEST_F(LaterEngines, RewindGroupWinsDrawRewindsOthersNever) {
    // Rewinds depend on a group's number, so its place in this list matters: the 5s must stay
    // fourth and the 3s third.
    std::vector<Group> groups = {{rowsOf(3, {1}), 1}, {rowsOf(3, {2}), 1}, {rowsOf(3, {3}), 2}, {rowsOf(3, {5}), 10}};
    auto hall = lineMachine(9, 3, groups, rt::Value::object({{"RULES", "{\"1\":0,\"2\":1,\"3\":0}"}}));
    auto model = modelOn(hall, 5);
    auto& engine = hall->combinationEngine();
    bool sawTwo = false;
    for (int i = 0; i < 200; ++i) {
        auto r = engine.checkLine(0, middleGrid({5, 5, 5}), *model);  // group 4
        ASSERT_TRUE(r);
        ASSERT_TRUE(r->rewindCount == 1 || r->rewindCount == 2);
        EXPECT_EQ(r->rew, 10.0 * (1 + r->rewindCount));
        // With bounds 0, 1 and 1, only a draw of exactly 0 gives a single rewind, as in type 6.
        EXPECT_EQ(r->rewindCount == 1, r->rewind == 0);
        sawTwo = sawTwo || r->rewindCount == 2;
        auto plain = engine.checkLine(0, middleGrid({3, 3, 3}), *model);  // group 3
        ASSERT_TRUE(plain);
        EXPECT_EQ(plain->rewindCount, 0);
        // No group fits and the last one is ordinary, so the factor 3 is paid as group 100.
        auto factorOnly = engine.checkLine(0, middleGrid({4, 103, 6}), *model);
        ASSERT_TRUE(factorOnly);
        EXPECT_EQ(factorOnly->group, 100);
        EXPECT_EQ(factorOnly->rewindCount, 0);
    }
    EXPECT_TRUE(sawTwo);
}

// ---- type 14: the bonus wheel ----

rt::Value sectorRules(int sector, const char* chance = "3") {
    // All sectors but the chosen one weigh 0. The weight is inserted as raw JSON, so a caller can
    // also pass quoted text to get a value that is no number.
    std::string rules = "{";
    for (int k = 1; k <= 22; ++k)
        rules += (k > 1 ? "," : "") + ("\"" + std::to_string(k) + "\":{\"reward\":" + std::to_string(k * 10) +
                                       ",\"chance\":" + (k == sector ? chance : "0") + "}");
    return rt::Value::object({{"RULES", rules + "}"}});
}

TEST_F(LaterEngines, MarkedLineStartsTheWheelAndMayPayAGroupToo) {
    auto hall = lineMachine(14, 5, {{rowsOf(2, {2}), 4}}, sectorRules(7));
    auto model = modelOn(hall);
    auto& engine = hall->combinationEngine();
    // Every id is 10 or more, which starts the wheel. The two-row group is judged separately on
    // the first two reels: 110 stands in with factor 10 and 23 reads as 2, so 4 * 10 = 40 comes on
    // top of the sector's 70.
    auto both = engine.checkLine(0, middleGrid({110, 23, 45, 999, 12}), *model);
    ASSERT_TRUE(both);
    EXPECT_TRUE(both->bonus);
    EXPECT_EQ(both->winSector, 7);
    EXPECT_EQ(both->bRew, 70);
    EXPECT_EQ(both->group, 1);
    EXPECT_EQ(both->rew, 40);
    EXPECT_EQ(both->multiplier, 10);

    // 45 reads as 4, so the group fails at the first reel and the wheel is all that is left. The
    // result then has neither group nor multiplier in its JSON, but still a pay of 0.
    auto wheelOnly = engine.checkLine(0, middleGrid({45, 23, 45, 10, 12}), *model);
    ASSERT_TRUE(wheelOnly);
    EXPECT_TRUE(wheelOnly->bonus);
    EXPECT_EQ(wheelOnly->winSector, 7);
    EXPECT_FALSE(wheelOnly->hasGroup());
    EXPECT_EQ(wheelOnly->rew, 0);
    EXPECT_EQ(rt::json::stringify(toValue(*wheelOnly)),
              "{\"id\":1,\"line\":[6,7,8,9,10],\"rew\":0,\"bonus\":true,\"winSector\":7,\"bRew\":70}");

    // The 9 is enough to stop the wheel, and as no group matches there is no result at all.
    EXPECT_FALSE(engine.checkLine(0, middleGrid({45, 23, 9, 10, 12}), *model));  // one id below 10
    EXPECT_EQ(CombinationEngineType14::checkBonusGame(std::vector<int>{10, 23, 999}), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(CombinationEngineType14::checkBonusGame(std::vector<int>{10, 9}).empty());
}

// The group of 105 comes first but fails on 103, so the 7s are paid with the factor 5 * 3 * 2 =
// 30. All three ids are above 10, so the same line also starts the wheel.
TEST_F(LaterEngines, AllMultiplierLinePaysTheFirstPlainGroupAndStartsTheWheel) {
    auto hall = lineMachine(14, 3, {{rowsOf(3, {105}), 20}, {rowsOf(3, {7}), 10}}, sectorRules(2));
    auto model = modelOn(hall);
    auto r = hall->combinationEngine().checkLine(0, middleGrid({105, 103, 102}), *model);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->bonus);
    EXPECT_EQ(r->winSector, 2);
    EXPECT_EQ(r->group, 2);
    EXPECT_EQ(r->rew, 300);
    EXPECT_EQ(r->multiplier, 30);
}

TEST_F(LaterEngines, FailedSectorDrawIsLoggedAndStartsNoWheel) {
    // The chosen sector's weight is the text "x", and the others are 0, so no sector can be drawn.
    auto hall = lineMachine(14, 3, {{rowsOf(3, {2}), 4}}, sectorRules(5, "\"x\""));
    auto model = modelOn(hall);
    auto& engine = hall->combinationEngine();
    EXPECT_FALSE(engine.checkLine(0, middleGrid({45, 45, 45}), *model));
    // Unlike in type 5, a failed draw does not cost the line its group: 23, 23, 29 read as three
    // 2s and still pay 4. The result then carries no trace of the wheel.
    auto paid = engine.checkLine(0, middleGrid({23, 23, 29}), *model);
    ASSERT_TRUE(paid);
    EXPECT_FALSE(paid->bonus);
    EXPECT_EQ(paid->winSector, 0);
    EXPECT_EQ(paid->group, 1);
    EXPECT_EQ(paid->rew, 4);
    EXPECT_EQ(toValue(*paid)["bonus"].isNil(), true);
    EXPECT_NE(Debug::getAllLog().find("wrong in calculating result of bonus(CombinationEngineType14)"),
              std::string::npos);
}

// ---- near wins ----

struct NearCase {
    const char* name;
    int machine;
    std::vector<Group> groups;
    std::vector<int> cells;  // on the test strips
    bool nearWin;
};

std::ostream& operator<<(std::ostream& os, const NearCase& c) { return os << c.name; }

// Takes its services from the fixture above and adds only the parameter.
class LaterNearWin : public LaterEngines, public ::testing::WithParamInterface<NearCase> {};

TEST_P(LaterNearWin, OnTheStoppedReels) {
    const auto& c = GetParam();
    auto hall = lineMachine(c.machine, c.cells.size(), c.groups, kNoRewinds);
    auto model = modelOn(hall);
    // The stops are forced on the model itself, because checkIntrigue takes no grid and judges the
    // model's last spin.
    model->setNextResult(stopsShowing(c.cells));
    model->nextSpinResult(false);
    EXPECT_EQ(hall->combinationEngine().checkIntrigue(*model), c.nearWin);
}

// The cases sit close to the threshold on both sides: 12 * 9 = 108 against 11 * 9 = 99 for type 8,
// 20 * 5 = 100 against 19 * 5 = 95 for type 9. Type 14 cannot come near with a group that has a
// row for every reel, however high its pay. In type 19 two multipliers alone do count, 5 * 5 * 5 =
// 125, although they pay nothing on a finished line.
INSTANTIATE_TEST_SUITE_P(
    Cases, LaterNearWin,
    ::testing::Values(NearCase{"type8_factor_9_reaches_it", 8, only(3, 7, 12), {7, 999, 1}, true},
                      NearCase{"type8_just_below", 8, only(3, 7, 11), {7, 999, 1}, false},
                      NearCase{"type9_equal_counts", 9, only(3, 7, 20), {7, 105, 1}, true},
                      NearCase{"type9_below", 9, only(3, 7, 19), {7, 105, 1}, false},
                      NearCase{"type12_multiplier_lifts_it", 12, only(3, 7, 50), {7, 102, 1}, true},
                      NearCase{"type14_marked_cells_always", 14, {}, {110, 111, 1}, true},
                      NearCase{"type14_group_on_the_stopped_reels", 14, only(2, 7, 25), {7, 7, 1}, true},
                      NearCase{"type14_group_with_a_row_per_reel_never", 14, only(3, 7, 1000), {7, 7, 1}, false},
                      NearCase{"type19_last_row_serves_later_positions", 19, only(1, 7, 25), {7, 7, 1}, true},
                      NearCase{"type19_multipliers_count_here", 25, only(3, 7, 5), {105, 105, 1}, true},
                      NearCase{"type19_below", 19, only(3, 7, 24), {7, 7, 1}, false}));

// ---- the choice ----

TEST(LaterEngineChoice, ByMachineId) {
    SlotServices::reset();
    // Only the type of the null pointer matters; the cast fails for an engine of another kind.
    auto is = [](int id, auto* typed) {
        auto e = CombinationEngine::getCombinationEngineByID(id);
        return dynamic_cast<decltype(typed)>(e.get()) != nullptr;
    };
    for (int id : {8, 17}) EXPECT_TRUE(is(id, (CombinationEngineType8*)nullptr)) << id;
    EXPECT_TRUE(is(9, (CombinationEngineType9*)nullptr));
    EXPECT_TRUE(is(12, (CombinationEngineType12*)nullptr));
    EXPECT_TRUE(is(14, (CombinationEngineType14*)nullptr));
    for (int id : {19, 25}) EXPECT_TRUE(is(id, (CombinationEngineType19*)nullptr)) << id;
}

// ---- the per-grid shortcut ----

// Strips and groups that reach every engine's special cases: marked ids,
// multipliers of every range, empty cells, multiplier groups, short groups.
std::shared_ptr<HallModel> mixedMachine(int id) {
    rt::Value settings =
        rt::Value::object({{"BETS", "1"},
                           {"LINES", "5,6,7,8,9|0,1,2,3,4|10,11,12,13,14|0,6,12,8,4|10,6,2,8,14|5,1,7,13,9"},
                           {"RULES", "{\"1\":0.2,\"2\":0.1,\"3\":0.05}"}});
    auto hall = std::make_shared<HallModel>(hallRow(id, settings));
    // All five reels share this strip. Index 3 is a 7 with another 7 after it, which the
    // table-change test relies on for its forced stops.
    const std::vector<int> strip = {1,   2,   3,   7,   7,   23,  29,  45,  71, 0, 100,
                                    102, 105, 110, 112, 201, 250, 999, 998, 2,  3};
    hall->setReels(std::vector<std::vector<int>>(5, strip));
    std::vector<std::vector<double>> weights;
    // Weights run from 1 to 5 and are shifted by the reel number, so equal strips still stop
    // differently. On reel 0 the first two positions weigh 1 and 1 + 7 % 5 = 3.
    for (int r = 0; r < 5; ++r) {
        std::vector<double> w;
        for (size_t j = 0; j < strip.size(); ++j)
            w.push_back(1 + static_cast<double>((j * 7 + static_cast<size_t>(r)) % 5));
        weights.push_back(w);
    }
    hall->setReelsChances(weights);
    hall->setGroupsPaytable(groupsTable({{rowsOf(5, {105}), 40},
                                         {rowsOf(5, {7}), 30},
                                         {rowsOf(3, {7}), 10},
                                         {rowsOf(4, {2, 3}), 6},
                                         {rowsOf(5, {2, 3}), 5},
                                         {rowsOf(2, {1, 2, 3}), 1},
                                         {rowsOf(5, {1, 2, 3, 7, 23, 45}), 2}}));
    return hall;
}

// The mixed machine reaches every special case; the benchmark's machine plays
// as a real one does, its wild on many of the paying lines.
TEST(LineShortcut, ModelGridGivesWhatAPlainGridGives) {
    const std::pair<const char*, std::shared_ptr<HallModel> (*)(int)> makers[] = {
        {"mixed machine", mixedMachine}, {"benchmark machine", twentyLineMachine}};
    for (const auto& [name, make] : makers) {
        // One machine for each engine type, so a new engine needs its id added here to be
        // compared.
        for (int machine : {1, 2, 3, 4, 5, 6, 8, 9, 12, 14, 19}) {
            SCOPED_TRACE(name);
            freshServices();
            auto hall = make(machine);
            auto model = modelOn(hall, 77);
            auto& engine = hall->combinationEngine();
            const int lines = static_cast<int>(hall->lines().size());
            int yielded = 0;
            for (int spin = 0; spin < 1500; ++spin) {
                model->nextSpinResult(true);
                const std::vector<int>& grid = model->spinResultSymbolsIds();
                // Equal content in another vector. The engine gets the model's own grid once and
                // this one once, and the results must not differ.
                const std::vector<int> copy = grid;
                for (int l = 0; l < lines; ++l) {
                    // Evaluating a line can draw random numbers, for rewinds, respins or sectors.
                    // Both calls therefore start from the same generator state, and the state
                    // after the first is put back so that the run goes on as if each line had been
                    // evaluated once.
                    rt::Random before = model->random();
                    auto viaModel = engine.checkLine(l, grid, *model);
                    rt::Random after = model->random();
                    model->random() = before;
                    auto viaCopy = engine.checkLine(l, copy, *model);
                    model->random() = after;
                    ASSERT_EQ(viaModel.has_value(), viaCopy.has_value())
                        << machine << " spin " << spin << " line " << l;
                    if (!viaModel) continue;
                    ++yielded;
                    // Comparing the JSON covers all the fields it carries at once, including
                    // nested respins.
                    ASSERT_EQ(rt::json::stringify(toValue(*viaModel)), rt::json::stringify(toValue(*viaCopy)))
                        << machine << " spin " << spin << " line " << l;
                }
            }
            // Two evaluations that both yield nothing also agree, so the comparison means little
            // unless enough lines paid.
            EXPECT_GT(yielded, 100) << machine;
        }
    }
}

// A grid's lines stay known only while the tables they were worked out with
// do: a change of the machine's pay groups is seen on the very same grid,
// also when the engine belongs to another machine than the model's.
TEST(LineShortcut, TableChangeIsSeenOnTheSameGrid) {
    freshServices();
    auto owner = mixedMachine(1);
    auto other = mixedMachine(1);
    // The engine is the first machine's in both rounds, while the tables are changed on the
    // machine the model plays. The second round thus shows that pays follow the model's machine
    // and not the engine's owner.
    for (auto* on : {owner.get(), other.get()}) {
        SCOPED_TRACE(on == owner.get() ? "model on the engine's machine" : "model on another machine");
        auto hall = on == owner.get() ? owner : other;
        auto model = modelOn(hall, 5);
        auto& engine = owner->combinationEngine();
        hall->setGroupsPaytable(groupsTable({{rowsOf(5, {1}), 3}}));
        model->setNextResult({3, 3, 3, 3, 3});  // the middle row: five 7s
        model->nextSpinResult(false);
        // A reference, so all three evaluations see the very same vector with unchanged content.
        // Only the pay table differs between them.
        const std::vector<int>& grid = model->spinResultSymbolsIds();
        ASSERT_EQ(grid[5], 7);
        // This first evaluation is needed even though it pays nothing: it lets the engine work out
        // the grid with the old table before that table is replaced.
        EXPECT_FALSE(engine.checkLine(0, grid, *model));
        hall->setGroupsPaytable(groupsTable({{rowsOf(5, {7}), 9}}));
        auto r = engine.checkLine(0, grid, *model);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->rew, 9);
        // The change is tried in the other direction too: a win found a moment ago must be gone
        // once its group is.
        hall->setGroupsPaytable(groupsTable({{rowsOf(5, {2}), 4}}));
        EXPECT_FALSE(engine.checkLine(0, grid, *model));
    }
}

}  // namespace
