// Respins, bonus sectors, rewinds, near wins and the engine choice.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/debug/Debug.h"
#include "rt/core/Json.h"
#include "slots/core/CombinationEngine.h"
#include "slots/core/CombinationEngineType1.h"
#include "slots/core/CombinationEngineType2.h"
#include "slots/core/CombinationEngineType3.h"
#include "slots/core/CombinationEngineType4.h"
#include "slots/core/CombinationEngineType5.h"
#include "slots/core/CombinationEngineType6.h"
#include "support/SlotFixtures.h"

using namespace slotfx;

namespace {

// Gives each test fresh services and a way to force what a spin shows. Tests that read only a line
// hand middleGrid to the engine; those that need a real spin behind it, for respins or near wins,
// go through spinShowing.
class EngineFeatures : public ::testing::Test {
protected:
    void SetUp() override { freshServices(); }
    // Spins `model` onto stops that show `cells` in the middle row; returns its grid.
    std::vector<int> spinShowing(GameModel& model, const std::vector<int>& cells) {
        // The stops are set before the spin that uses them. The grid is returned by value, so a
        // later spin of the model leaves the caller's copy alone.
        model.setNextResult(stopsShowing(cells));
        model.nextSpinResult(false);
        return model.spinResultSymbolsIds();
    }
};

// ---- type 3: respins ----

TEST_F(EngineFeatures, RespinLineDrawsRespinsWithItsReelHeld) {
    // The 112 stands in for the missing 5 and doubles the pay of 10 to 20, and it also grants
    // three respins. In each of them its own reel keeps its stop while the result still covers all
    // three reels.
    auto hall = lineMachine(3, 3, {{rowsOf(3, {5}), 10}});
    auto model = modelOn(hall, 99);
    auto grid = spinShowing(*model, {5, 112, 5});
    auto r = hall->combinationEngine().checkLine(0, grid, *model);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->rew, 20);
    EXPECT_EQ(r->multiplier, 2);
    EXPECT_EQ(r->respinCount, 3);
    ASSERT_EQ(r->respins.size(), 3u);
    // The stop of the middle reel in the forced spin, a position on the strip and not a symbol id;
    // every respin must repeat it.
    int held = (*model->currentSpinResult_1_line())[1];
    for (auto& e : r->respins) {
        ASSERT_EQ(e.spinResult_1_line.size(), 3u);
        EXPECT_EQ(e.spinResult_1_line[1], held);
        EXPECT_TRUE(e.line == (std::vector<int>{4, 5, 6}));
        EXPECT_EQ(e.respinCount, 0);  // a respin grid is not searched again
        // Each entry is the line evaluated on its own respin grid.
        auto again = hall->combinationEngine().checkLine(0, model->spinResultSymbolsIds(e.spinResult_1_line), *model);
        ASSERT_TRUE(again);  // the held 112 at least pays its factor
        EXPECT_EQ(e.group, again->group);
        EXPECT_EQ(e.rew, again->rew);
        EXPECT_EQ(e.multiplier, again->multiplier);
    }
    auto v = toValue(*r);
    EXPECT_EQ(v["respins"].size(), 3u);
    EXPECT_EQ(v["respins"][0]["spinResult_1_line"].size(), 3u);
}

TEST_F(EngineFeatures, RespinCountsByMachineAndTheLaterReelDecides) {
    struct Case {
        int machine;
        std::vector<int> cells;
        int respins;
        // Counted from 0; -1 where no reel is held.
        int heldReel;
    };
    const Case cases[] = {
        {3, {5, 115, 5}, 0, -1}, {3, {5, 102, 5}, 0, -1}, {3, {5, 111, 5}, 0, -1},  {3, {5, 999, 5}, 0, -1},
        {3, {5, 113, 5}, 2, 1},  {3, {114, 5, 5}, 1, 0},  {3, {113, 5, 112}, 3, 2}, {13, {5, 111, 5}, 1, 1},
        {13, {5, 112, 5}, 1, 1}, {13, {999, 5, 5}, 1, 0}, {13, {5, 102, 5}, 0, -1},
    };
    // On machine 3, ids 112, 113 and 114 give 3, 2 and 1 respins, while 111, 115 and the wild give
    // none. On machine 13, 111, 112 and the wild give one each. For 113, 5, 112 the third reel
    // comes later, so its 3 respins count and it is the one held.
    for (const auto& c : cases) {
        auto hall = lineMachine(c.machine, 3, {{rowsOf(3, {5}), 10}});
        auto model = modelOn(hall);
        auto grid = spinShowing(*model, c.cells);
        auto r = hall->combinationEngine().checkLine(0, grid, *model);
        ASSERT_TRUE(r) << c.machine;
        EXPECT_EQ(r->respinCount, c.respins)
            << c.machine << " " << c.cells[0] << "," << c.cells[1] << "," << c.cells[2];
        ASSERT_EQ(r->respins.size(), static_cast<size_t>(c.respins));
        // With heldReel at -1 the 0 is never compared: the size check above has already
        // established that there are no respins to loop over.
        int held = c.heldReel >= 0 ? (*model->currentSpinResult_1_line())[static_cast<size_t>(c.heldReel)] : 0;
        for (auto& e : r->respins) EXPECT_EQ(e.spinResult_1_line[static_cast<size_t>(c.heldReel)], held);
    }
}

// Neither group matches 4, 111, 2, so the result exists for its respin alone. Code that reads a
// result must therefore not take its presence as a win.
TEST_F(EngineFeatures, RespinLineThatPaysNothingStillCarriesItsRespins) {
    auto hall = lineMachine(13, 3, {{rowsOf(3, {5}), 10}, {rowsOf(3, {105}), 1}});
    auto model = modelOn(hall);
    auto grid = spinShowing(*model, {4, 111, 2});
    auto r = hall->combinationEngine().checkLine(0, grid, *model);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->rew, 0);
    EXPECT_FALSE(r->hasGroup());
    EXPECT_EQ(r->respinCount, 1);
    ASSERT_EQ(r->respins.size(), 1u);
    EXPECT_EQ(r->respins[0].spinResult_1_line.size(), 3u);
}

// ---- type 5: bonus wheel ----

rt::Value sectorRules(const std::vector<double>& chances) {
    // Sector k rewards k * 10 and has its weight at chances[k - 1]. The list must hold 22 entries,
    // as the index is not checked.
    rt::Value rules = rt::Value::object();
    for (int k = 1; k <= 22; ++k)
        rules.set(std::to_string(k),
                  rt::Value::object({{"reward", k * 10}, {"chance", chances[static_cast<size_t>(k - 1)]}}));
    return rt::Value::object({{"RULES", rt::json::stringify(rules)}});
}

TEST_F(EngineFeatures, BonusLineStartsTheWheelWithoutTryingGroups) {
    std::vector<double> chances(22, 0);
    // Index 6 is sector 7, the only one with any weight, so the draw is certain whatever the
    // random numbers: sector 7, reward 70.
    chances[6] = 3;
    auto hall = lineMachine(5, 3, {{rowsOf(3, {998}), 77}}, sectorRules(chances));
    auto model = modelOn(hall);
    auto r = hall->combinationEngine().checkLine(0, middleGrid({998, 998, 998}), *model);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->bonus);
    EXPECT_EQ(r->winSector, 7);
    EXPECT_EQ(r->bRew, 70);
    // The three 998 would also complete the group that pays 77; a pay of 0 shows that groups were
    // passed over.
    EXPECT_EQ(r->rew, 0);
    EXPECT_FALSE(r->hasGroup());
    // The matching positions are counted from 1, and a single other id empties the whole list.
    EXPECT_EQ(CombinationEngineType5::checkBonusGame(std::vector<int>{998, 998, 998}), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(CombinationEngineType5::checkBonusGame(std::vector<int>{998, 7, 998}).empty());
}

// Each sector is expected 44000 / 22 = 2000 times. Sigma is about 43.7, so a count may stray by
// some 262. The fixed seed makes the outcome repeatable.
TEST_F(EngineFeatures, EqualSectorWeightsDrawEverySectorAlike) {
    auto hall = lineMachine(5, 3, {}, sectorRules(std::vector<double>(22, 1.5)));
    auto model = modelOn(hall, 4242);
    const int draws = 44000;
    // One slot more than there are sectors, so the sector number is the index and slot 0 would
    // collect failed draws.
    std::vector<int> counts(23, 0);
    auto grid = middleGrid({998, 998, 998});
    for (int i = 0; i < draws; ++i)
        counts[static_cast<size_t>(hall->combinationEngine().checkLine(0, grid, *model)->winSector)]++;
    EXPECT_EQ(counts[0], 0);
    double p = 1.0 / 22, sigma = std::sqrt(draws * p * (1 - p));
    for (int k = 1; k <= 22; ++k) EXPECT_NEAR(counts[static_cast<size_t>(k)], draws * p, 6 * sigma) << k;
}

TEST_F(EngineFeatures, SectorDrawThatTakesNoSectorIsLoggedAsZero) {
    CombinationEngineType5::Sectors s{};
    // With 22 weights of 1 the running total is k at sector k, and the first sector whose total
    // reaches the point wins. A point of exactly 1 still belongs to sector 1, 1.5 goes to sector
    // 2, and 22.5 lies beyond the last total.
    for (auto& sec : s) sec.chance = 1;
    EXPECT_EQ(CombinationEngineType5::sectorForPoint(s, 0), 1);
    EXPECT_EQ(CombinationEngineType5::sectorForPoint(s, 1), 1);
    EXPECT_EQ(CombinationEngineType5::sectorForPoint(s, 1.5), 2);
    EXPECT_EQ(CombinationEngineType5::sectorForPoint(s, 22.5), 0);
    EXPECT_NE(Debug::getAllLog().find("wrong in calculating result of bonus(CombinationEngineType5)"),
              std::string::npos);
}

TEST_F(EngineFeatures, BonusLineWhoseSectorDrawFailsStartsNoWheel) {
    // Chances that overflow the total leave the point past every sector.
    std::vector<double> chances(22, 0);
    // The sum of the two exceeds the largest double and becomes infinity.
    chances[0] = chances[1] = 1e308;
    auto hall = lineMachine(5, 3, {{rowsOf(3, {998}), 77}}, sectorRules(chances));
    auto model = modelOn(hall);
    // The group of 998 would pay 77, yet nothing is returned: on this engine a failed sector draw
    // does not fall back to the groups.
    EXPECT_FALSE(hall->combinationEngine().checkLine(0, middleGrid({998, 998, 998}), *model).has_value());
    EXPECT_NE(Debug::getAllLog().find("bonus(CombinationEngineType5); no bonus"), std::string::npos);
}

// ---- type 6: rewinds ----

TEST_F(EngineFeatures, RewindCountFromTheTwoDecimalDraw) {
    // The chances add up to the bounds 0.20, 0.30 and 0.35, each included: 0.20 still gives one
    // rewind, 0.21 gives two, and anything above 0.35 gives none.
    CombinationEngineType6::RewindRules rules{0.2, 0.1, 0.05};
    const std::pair<double, int> cases[] = {{0.00, 1}, {0.20, 1}, {0.21, 2}, {0.30, 2},
                                            {0.31, 3}, {0.35, 3}, {0.36, 0}, {1.00, 0}};
    for (auto [draw, count] : cases) EXPECT_EQ(CombinationEngineType6::rewindCountFor(draw, rules), count) << draw;
}

TEST_F(EngineFeatures, WinningLineDrawsRewindsAndPaysEachOnce) {
    // The bounds are 0, 1 and 1, so a draw of exactly 0 gives one rewind and any other draw two.
    // Three or none cannot occur.
    auto hall = lineMachine(6, 3, {{rowsOf(3, {5}), 10}}, rt::Value::object({{"RULES", "{\"1\":0,\"2\":1,\"3\":0}"}}));
    auto model = modelOn(hall, 5);
    bool sawTwo = false;
    for (int i = 0; i < 200; ++i) {
        auto r = hall->combinationEngine().checkLine(0, middleGrid({5, 5, 5}), *model);
        ASSERT_TRUE(r);
        ASSERT_TRUE(r->rewindCount == 1 || r->rewindCount == 2);
        // The line pays once for itself and once for each rewind: 20 with one, 30 with two.
        EXPECT_EQ(r->rew, 10.0 * (1 + r->rewindCount));
        // The result keeps the draw itself, already rounded to two decimals, which is why exactly
        // 0 can turn up at all.
        EXPECT_EQ(r->rewind, std::round(r->rewind * 100) / 100);
        EXPECT_EQ(r->rewindCount == 1, r->rewind == 0);
        sawTwo = sawTwo || r->rewindCount == 2;
    }
    EXPECT_TRUE(sawTwo);
    EXPECT_FALSE(hall->combinationEngine().checkLine(0, middleGrid({5, 4, 5}), *model));
}

// ---- near wins ----

struct IntrigueCase {
    const char* name;
    int machine;  // its configuration gives the threshold
    std::vector<Group> groups;
    // The middle row with the last reel included, although a near win is judged while that reel is
    // still to come.
    std::vector<int> cells;
    bool nearWin;
};

// Lets the test runner print a failing case by its name instead of its raw bytes.
std::ostream& operator<<(std::ostream& os, const IntrigueCase& c) { return os << c.name; }

class NearWin : public EngineFeatures, public ::testing::WithParamInterface<IntrigueCase> {};

TEST_P(NearWin, OnTheStoppedReels) {
    const auto& c = GetParam();
    auto hall = lineMachine(c.machine, c.cells.size(), c.groups);
    auto model = modelOn(hall);
    // The returned grid is not needed, because checkIntrigue reads the last spin from the model.
    spinShowing(*model, c.cells);
    EXPECT_EQ(hall->combinationEngine().checkIntrigue(*model), c.nearWin);
}

// Pairs of cases close in on a threshold, and reaching it exactly is enough: 4 against 5 on
// machine 2, 19 against 20 on machine 4. On machine 1 a pay of 10 falls short, but a 102 lifts the
// same group to 20. Type 5 adds its own rule that the matches must equal the group's rows, less
// the reel still turning.
INSTANTIATE_TEST_SUITE_P(
    Cases, NearWin,
    ::testing::Values(
        IntrigueCase{"type1_pay_below_threshold", 1, {{rowsOf(3, {7}), 10}}, {7, 7, 1}, false},
        IntrigueCase{"type1_multiplier_lifts_it", 1, {{rowsOf(3, {7}), 10}}, {7, 102, 1}, true},
        IntrigueCase{"type1_later_group_reaches_it", 1, {{rowsOf(3, {7}), 10}, {rowsOf(3, {7}), 15}}, {7, 7, 1}, true},
        IntrigueCase{"type2_below", 2, {{rowsOf(3, {7}), 4}}, {7, 7, 7, 110}, false},
        IntrigueCase{"type2_equal_counts", 2, {{rowsOf(3, {7}), 5}}, {7, 7, 7, 1}, true},
        IntrigueCase{"type4_equal_counts", 4, {{rowsOf(3, {3}), 20}}, {999, 3, 1}, true},
        IntrigueCase{"type4_below", 4, {{rowsOf(3, {3}), 19}}, {3, 3, 3}, false},
        IntrigueCase{"type3_never", 3, {{rowsOf(3, {5}), 1000}}, {5, 5, 5}, false},
        IntrigueCase{"type5_bonus_cells_always", 5, {}, {998, 998, 998, 998, 1}, true},
        IntrigueCase{"type5_shortened_line_length", 5, {{rowsOf(3, {7}), 50}}, {7, 7, 7, 7, 1}, true},
        IntrigueCase{"type5_fewer_matches", 5, {{rowsOf(3, {7}), 50}}, {7, 7, 7, 1, 1}, false},
        IntrigueCase{"type6_like_type1", 6, {{rowsOf(3, {5}), 100}}, {5, 5, 2}, true}));

TEST_F(EngineFeatures, NearWinLooksAtSelectedLinesOnly) {
    auto hall = lineMachine(1, 3, {{rowsOf(3, {7}), 20}}, rt::Value::object({{"LINES", "3,4,5|0,1,2"}}));
    auto model = modelOn(hall);
    // Top row (line 2) shows 7, 7 on the stopped reels; the middle row does not.
    int below7 = stopsShowing({8})[0];  // the stop just after the 7
    // The strip has 8 right after 7, so a stop with 8 in the middle has 7 above it. The two
    // assertions that follow guard this, as the near win would otherwise be tested on the wrong
    // symbols.
    model->setNextResult({below7, below7, 0});
    model->nextSpinResult(false);
    ASSERT_EQ(model->spinResultSymbolsIds()[0], 7);
    ASSERT_EQ(model->spinResultSymbolsIds()[1], 7);
    EXPECT_TRUE(hall->combinationEngine().checkIntrigue(*model));
    // Leaves just the first line, the middle row, in play. The spin is unchanged, so only the
    // selection can alter the answer.
    model->setCurrentLines(1);
    EXPECT_FALSE(hall->combinationEngine().checkIntrigue(*model));
}

// ---- the choice ----

TEST(EngineChoice, ByMachineId) {
    SlotServices::reset();
    // The second argument is a null pointer that serves for its type alone; the cast gives null
    // when the engine is of another kind.
    auto is = [](int id, auto* typed) {
        auto e = CombinationEngine::getCombinationEngineByID(id);
        return dynamic_cast<decltype(typed)>(e.get()) != nullptr;
    };
    // Ids with no engine of their own, such as 0 and 99, end up with type 1.
    for (int id : {1, 11, 15, 16, 0, 99}) EXPECT_TRUE(is(id, (CombinationEngineType1*)nullptr)) << id;
    EXPECT_TRUE(is(2, (CombinationEngineType2*)nullptr));
    for (int id : {3, 13}) EXPECT_TRUE(is(id, (CombinationEngineType3*)nullptr)) << id;
    EXPECT_TRUE(is(4, (CombinationEngineType4*)nullptr));
    for (int id : {5, 7, 10}) EXPECT_TRUE(is(id, (CombinationEngineType5*)nullptr)) << id;
    EXPECT_TRUE(is(6, (CombinationEngineType6*)nullptr));
    // These are checked by type number: 17 shares type 8, and 25 shares type 19.
    const std::pair<int, int> later[] = {{8, 8}, {17, 8}, {9, 9}, {12, 12}, {14, 14}, {19, 19}, {25, 19}};
    for (auto [id, type] : later) EXPECT_EQ(CombinationEngine::engineTypeForMachine(id), type) << id;
}

}  // namespace
