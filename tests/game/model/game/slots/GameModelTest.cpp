/*
 * Exercises the slot game's model: drawing reel stops from weighted strips, turning stops into a
 * symbol grid, choosing bets, counting free and automatic play, and holding the data of a round.
 * Machines are HallModel objects handed to the model, and a later change to a hall's strips or
 * weights shows in the model's next spin. Draws are seeded, so a test can feed the same uniform
 * numbers to a plain reference search and demand equal stops spin by spin. The fixture replaces
 * service hooks with lambdas that record events and popups, which lets tests compare what was
 * raised and in what order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Framework.h"
#include "engine/debug/Debug.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/user/User.h"
#include "model/game/slots/GameModel.h"
#include "rt/core/StaticState.h"
#include "support/RunningSumStop.h"
#include "support/SlotFixtures.h"

using namespace slotfx;

namespace {

// A 3-reel machine with strips of 5 distinct symbols per reel and given weights.
std::shared_ptr<HallModel> fiveSymbolMachine(std::vector<std::vector<double>> weights = {}) {
    auto hall =
        std::make_shared<HallModel>(hallRow(1, rt::Value::object({{"BETS", "50,100,500"}, {"LINES", "3,4,5|0,1,2"}})));
    // Symbol numbers carry their place: the tens digit is the reel plus one and the last digit is
    // the stop, so 23 is stop 3 of reel 1.
    hall->setReels({{10, 11, 12, 13, 14}, {20, 21, 22, 23, 24}, {30, 31, 32, 33, 34}});
    // Without given weights each of a reel's five stops weighs 1.0 and comes up with probability
    // 1/5.
    if (weights.empty()) weights.assign(3, std::vector<double>(5, 1.0));
    hall->setReelsChances(weights);
    return hall;
}

// Reel r's stop as the draw by the double makes it: the next u of `ref`
// times the reel's total weight, against the running sums. A reel's weights
// are cut or padded with 0 to its strip; a reel past the strips weighs nothing.
int referenceStop(rt::Random& ref, const std::vector<std::vector<int>>& strips,
                  const std::vector<std::vector<double>>& weights, size_t r) {
    // The uniform is taken before the weights are looked at, so a reel without weights still uses
    // up one number and ref stays in step with the model's generator.
    const double u = ref.uniform();
    std::vector<double> w = r < strips.size() && r < weights.size() ? weights[r] : std::vector<double>{};
    // Cuts surplus weights or pads with zeros: {1, 2, 3, 4, 5, 6, 7} on a strip of three stops
    // counts as {1, 2, 3} with a total of 6.
    w.resize(r < strips.size() ? strips[r].size() : 0, 0.0);
    double total = 0;
    for (double x : w) total += x > 0 ? x : 0;
    // For weights {5, 1, 0, 3, 1} the total is 10 and the running sums are 5, 6, 6, 9, 10. A u of
    // 0.55 gives 5.5, which lies between 5 and 6 and so means stop 1.
    return slotfx::runningSumStop(w, u * total);
}

class GameModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        freshServices();
        // Both hooks write to one list, so the order between events and popups can be checked too;
        // the prefix tells a popup from an event.
        SlotServices::get().raise = [this](std::string_view e) { events.emplace_back(e); };
        SlotServices::get().pushPopup = [this](std::string_view p) { events.push_back("popup " + std::string(p)); };
    }
    std::vector<std::string> events;
};

TEST_F(GameModelTest, GridRowsWrapAtBothEndsOfTheStrip) {
    // With stops 0, 4 and 2, the top row wraps reel 0 back to its last symbol, 14, and the bottom
    // row wraps reel 1 forward to its first, 20.
    auto model = modelOn(fiveSymbolMachine());
    // Row-major, rows at stop - 1, stop, stop + 1.
    EXPECT_EQ(model->spinResultSymbolsIds(std::vector<int>{0, 4, 2}),
              (std::vector<int>{14, 23, 31, 10, 24, 32, 11, 20, 33}));
    auto grid = model->spinResultSymbolsIds(std::vector<int>{1, 2, 3});
    ASSERT_EQ(grid.size(), 9u);
    EXPECT_EQ(grid[4], 22);  // middle row of reel 1
    // A stop off its strip shows empty cells rather than reading past it.
    EXPECT_EQ(model->spinResultSymbolsIds(std::vector<int>{7, 0, -1}),
              (std::vector<int>{0, 24, 0, 0, 20, 0, 0, 21, 0}));
}

TEST_F(GameModelTest, ForcedResultIsTakenOnceAndOnlyTheLastOneCounts) {
    auto model = modelOn(fiveSymbolMachine());
    // There is no result before the first spin, and the accessor then returns null, so it has to
    // be checked before it is dereferenced.
    EXPECT_EQ(model->currentSpinResult_1_line(), nullptr);
    model->setNextResult({1, 1, 1});
    model->setNextResult({4, 3, 2});
    model->nextSpinResult(false);
    EXPECT_EQ(*model->currentSpinResult_1_line(), (std::vector<int>{4, 3, 2}));
    // Index 4 is row 1 times 3 reels plus reel 1, the middle of the grid; stop 3 of that strip
    // holds 23.
    EXPECT_EQ(model->spinResultSymbolsIds()[4], 23);
}

TEST_F(GameModelTest, SetupModelEmptiesTheForcedQueue) {
    // All the weight sits on stop 2, so a draw can only give {2, 2, 2}. Seeing that instead of {4,
    // 4, 4} shows that setupModel dropped the forced stops.
    auto hall = fiveSymbolMachine({{0, 0, 1, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 1, 0, 0}});
    GameModel model;
    model.setNextResult({4, 4, 4});
    model.setupModel(hall);
    model.nextSpinResult(false);
    EXPECT_EQ(*model.currentSpinResult_1_line(), (std::vector<int>{2, 2, 2}));
}

TEST_F(GameModelTest, ForcedResultOffTheStripsIsRefusedAndDrawn) {
    auto model = modelOn(fiveSymbolMachine({{0, 0, 1, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 1, 0, 0}}));
    // The three lists have a stop equal to the strip length of 5, a negative stop, and one stop
    // too few. Each is logged and replaced by a draw, which the weights pin to stop 2.
    for (auto bad : {std::vector<int>{1, 5, 1}, std::vector<int>{1, -1, 1}, std::vector<int>{1, 1}}) {
        // Cleared for each list, so that the message left by an earlier one cannot satisfy the
        // search below.
        Debug::reset();
        model->setNextResult(bad);
        model->nextSpinResult(false);
        EXPECT_EQ(*model->currentSpinResult_1_line(), (std::vector<int>{2, 2, 2}));
        EXPECT_NE(Debug::getAllLog().find("GameModel::nextSpinResult - forced result"), std::string::npos);
    }
}

TEST_F(GameModelTest, SeededDrawsFollowTheStopWeights) {
    const std::vector<std::vector<double>> weights = {{5, 1, 0, 3, 1}, {1, 1, 1, 1, 1}, {0, 0, 0.25, 0.5, 0.25}};
    // The fixed seed gives the same counts on each run, so the result changes only when the draw
    // or the weights do.
    auto model = modelOn(fiveSymbolMachine(weights), 20240531);
    const int spins = 100000;
    std::vector<std::vector<int>> counts(3, std::vector<int>(5, 0));
    for (int i = 0; i < spins; ++i) {
        model->nextSpinResult(true);
        const auto& stops = *model->currentSpinResult_1_line();
        for (size_t r = 0; r < 3; ++r) counts[r][static_cast<size_t>(stops[r])]++;
    }
    for (size_t r = 0; r < 3; ++r) {
        double total = 0;
        for (double w : weights[r]) total += w;
        for (size_t j = 0; j < 5; ++j) {
            // For reel 0, stop 0 this is 5 / 10, so 50000 hits are expected. Sigma is then about
            // 158 and the allowed gap about 949.
            double p = weights[r][j] / total;
            // A stop of weight 0 must not come up even once, so it gets an exact check; with p at
            // 0 the tolerance would be 0 as well.
            if (p == 0) {
                EXPECT_EQ(counts[r][j], 0) << "reel " << r << " position " << j;
                continue;
            }
            // Six standard deviations: a fault shows, chance never does.
            double sigma = std::sqrt(spins * p * (1 - p));
            EXPECT_NEAR(counts[r][j], spins * p, 6 * sigma) << "reel " << r << " position " << j;
        }
    }
}

TEST_F(GameModelTest, SameSeedRepeatsTheRun) {
    auto a = modelOn(fiveSymbolMachine(), 7);
    auto b = modelOn(fiveSymbolMachine(), 7);
    // The spins alternate between the models, so a generator shared by the two would pull the runs
    // apart. Equal stops show that each model draws from its own.
    for (int i = 0; i < 100; ++i) {
        a->nextSpinResult(true);
        b->nextSpinResult(true);
        ASSERT_EQ(*a->currentSpinResult_1_line(), *b->currentSpinResult_1_line());
    }
}

// Against a plain rendering of the rules: reel after reel takes the next
// uniform (a reel without weights too, and draws 0); its stop is the running-sum
// search of u x total over its weights cut to its strip; the grid shows the
// rows around each stop, wrapped, and empty cells where a reel has no strip;
// every refill moves the stamp on by one. Through a change of strips and free
// play on strips fewer than the reels.
TEST_F(GameModelTest, DrawsAndGridsFollowTheWeightsAndStripsReelByReel) {
    using Strips = std::vector<std::vector<int>>;
    using Weights = std::vector<std::vector<double>>;
    auto hall = std::make_shared<HallModel>(hallRow(1, rt::Value::object({{"BETS", "50"}, {"LINES", "0,1,2"}})));
    // The strips and weights are mismatched in several ways: reel 1 has seven weights for three
    // stops, reel 2 has only zero weights, reels 3 and 4 have no weights, and reel 4 has no strip
    // either.
    Strips base = {{10, 11, 12, 13, 14}, {20, 21, 22}, {30, 31, 32, 33, 34, 35}, {40, 41, 42, 43}, {}};
    const Weights baseWeights = {{5, 1, 0, 3, 1}, {1, 2, 3, 4, 5, 6, 7}, {0, 0, 0, 0, 0, 0}};
    const Weights freeWeights = {{1, 2, 3}, {0, 4, 0, 1}};
    hall->setReels(base);
    hall->setReelsChances(baseWeights);
    auto model = modelOn(hall, 20240607);
    // The reference starts from the model's seed and takes one uniform per reel. A single draw too
    // many or too few on either side would shift the stops that follow.
    rt::Random ref(20240607);
    // The reel count is passed apart from the strips because the two can differ: free play below
    // has two strips while the model still spins three reels.
    auto spin = [&](const Strips& strips, const Weights& weights, size_t reels, int spins) {
        for (int i = 0; i < spins; ++i) {
            model->nextSpinResult(true);
            std::vector<int> stops, grid(3 * reels, 0);
            for (size_t r = 0; r < reels; ++r) {
                stops.push_back(referenceStop(ref, strips, weights, r));
                // Leaves the reel's three cells at 0. Its stop has been drawn already, so skipping
                // here does not upset the order of the uniforms.
                if (r >= strips.size() || strips[r].empty()) continue;
                const auto& s = strips[r];
                const size_t at = static_cast<size_t>(stops.back());
                // The size is added before 1 is taken off because the index is unsigned: at stop 0
                // of a strip of five, (0 + 5 - 1) % 5 is 4, the last symbol.
                grid[r] = s[(at + s.size() - 1) % s.size()];
                grid[reels + r] = s[at];
                grid[2 * reels + r] = s[(at + 1) % s.size()];
            }
            ASSERT_EQ(*model->currentSpinResult_1_line(), stops) << "spin " << i;
            // Read between the spin and the request for the grid, so the single step counted below
            // belongs to the refill in spinResultSymbolsIds.
            const uint64_t stamp = model->gridStamp();
            ASSERT_EQ(model->spinResultSymbolsIds(), grid) << "spin " << i;
            ASSERT_EQ(model->gridStamp(), stamp + 1);
        }
    };
    spin(base, baseWeights, 5, 500);
    // The new strips take effect without another setupModel, and the reel count falls from five to
    // three. Reel 0 now has two stops, so just its weights 5 and 1 count, while reel 1 has eight
    // stops for seven weights and its last one weighs nothing.
    base = {{50, 51}, {60, 61, 62, 63, 64, 65, 66, 67}, {70, 71, 72}};
    hall->setReels(base);
    spin(base, baseWeights, 3, 500);
    const Strips free = {{80, 81, 82}, {90, 91, 92, 93}};
    hall->setFreespinReels(free);
    hall->setFreespinReelsChances(freeWeights);
    model->setIsFreeGame(true);
    // Reel 2 has no free strip: it still takes a uniform, stops at 0 and shows empty cells.
    spin(free, freeWeights, 3, 500);
    model->setIsFreeGame(false);
    // Base strips and weights apply again, and both generators carry on from where free play left
    // them rather than starting over.
    spin(base, baseWeights, 3, 100);
}

// The simulation's draw and the game's, side by side against the same plain
// rendering, on machines of five reels (which draw by the tables laid side by
// side) and on those that do not: weights far apart (buckets that hold more
// than two stops, left to the search), strips of different lengths, a reel
// without weights, free play on strips of its own or on fewer, weights
// changed midway, and a forced result taken by both.
TEST_F(GameModelTest, TheSimulationsDrawTakesTheGamesStopsFromTheSameDraws) {
    using Strips = std::vector<std::vector<int>>;
    using Weights = std::vector<std::vector<double>>;
    // An empty free list means base play throughout, and an empty later list means that the
    // weights stay as they were.
    struct Case {
        const char* name;
        Strips base;
        Weights weights;
        Strips free;  // with `freeWeights`, played in free play when given
        Weights freeWeights;
        Weights later;  // the base weights after half the spins, when given
    };
    // The lengths 5, 7, 3, 6 and 9 are all different, so tables laid side by side cannot rely on a
    // common size. The symbols themselves do not matter, since only stops are compared.
    const Strips five = {
        {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5, 6, 7}, {1, 2, 3}, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6, 7, 8, 9}};
    // Tiny weights crowd several stops into almost no room: stops 1 to 3 of reel 0 together take
    // about 1.5e-9 of the total, far less than one bucket of an ordinary table.
    const Weights apart = {{1, 1e-9, 1e-9, 1e-9, 1},
                           {5, 0, 1e-7, 2, 0, 1e-12, 3},
                           {1, 2, 3},
                           {1e-9, 1, 1e-9, 0, 1e-9, 5},
                           {1, 1, 1, 1, 1e-6, 1, 1, 1, 1}};
    const Weights even(5, std::vector<double>(9, 1.0));  // cut to each strip
    const std::vector<Case> cases = {
        {"five reels, weights far apart", five, apart, {}, {}, even},
        {"five reels, even weights", five, even, {}, {}, apart},
        {"five reels, one without weights", five, {{1, 2}, {3, 4}, {}, {5, 6}, {7, 8}}, {}, {}, {}},
        {"five reels, none with weights", five, {}, {}, {}, apart},
        {"free play on five strips of its own",
         five,
         even,
         {{7, 8}, {7, 8, 9}, {7}, {7, 8, 9, 7}, {9, 8}},
         {{1, 3}, {1, 0, 2}, {2}, {0, 1, 0, 1}, {1, 2}},
         {}},
        {"free play on four strips",
         five,
         apart,
         {{7, 8}, {7, 8, 9}, {7}, {7, 8, 9, 7}},
         {{1, 3}, {1, 2, 3}, {2}, {1, 1, 1, 1}},
         {}},
        {"three reels", {{1, 2, 3}, {1, 2}, {1, 2, 3, 4}}, {{1e-9, 1, 1}, {2, 1}, {0, 0, 1, 1}}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto hall = std::make_shared<HallModel>(hallRow(1, rt::Value::object({{"BETS", "50"}, {"LINES", "0,1,2"}})));
        hall->setReels(c.base);
        hall->setReelsChances(c.weights);
        const bool freePlay = !c.free.empty();
        if (freePlay) {
            hall->setFreespinReels(c.free);
            hall->setFreespinReelsChances(c.freeWeights);
        }
        // Both models use one hall, so a change of its weights reaches the two at once, while each
        // draws from a generator of its own. ref below gets the same seed.
        auto simulated = modelOn(hall, 20241109);
        auto game = modelOn(hall, 20241109);
        simulated->setIsFreeGame(freePlay);
        rt::Random ref(20241109);
        Weights weights = freePlay ? c.freeWeights : c.weights;
        const Strips& strips = freePlay ? c.free : c.base;
        auto expected = [&] {
            std::vector<int> stops;
            // Runs over the base reel count, not the strips in play: with four free strips there
            // are still five stops, the last from a reel that weighs nothing. Each call moves ref
            // on by one uniform per reel, so it may be made only once per drawn spin.
            for (size_t r = 0; r < c.base.size(); ++r) {
                stops.push_back(referenceStop(ref, strips, weights, r));
            }
            return stops;
        };
        const int spins = 3000;
        for (int i = 0; i < spins; ++i) {
            // At spin 1500 the weights change under models already in use, so anything prepared
            // from the old weights has to be made anew. The local copy is switched as well, to
            // keep the reference on the same weights.
            if (i == spins / 2 && !c.later.empty()) {
                hall->setReelsChances(c.later);
                weights = c.later;
            }
            // A forced result is taken by both and draws nothing; one that
            // does not fit the strips (free play on four) is drawn instead.
            std::vector<int> forced = {0, 1, 0, 1, 0};
            // A three-reel machine gets {0, 1, 0}. The stops stay at 0 and 1 to fit the short
            // strips too, such as the third free strip, which has a single symbol and is given 0.
            forced.resize(c.base.size());
            const bool fits = strips.size() == forced.size();
            if (i == spins / 3) {
                simulated->setNextResult(forced);
                game->setNextResult(forced);
            }
            // The conditional calls expected() only when a draw is due. On the forced spin, number
            // 1000, ref must take nothing, or it would run ahead of both models from then on.
            const std::vector<int> stops = i == spins / 3 && fits ? forced : expected();
            simulated->nextSimulatedSpin();
            ASSERT_EQ(*simulated->currentSpinResult_1_line(), stops) << "spin " << i;
            game->nextSpinResult(true);
            ASSERT_EQ(*game->currentSpinResult_1_line(), stops) << "spin " << i;
        }
    }
}

TEST_F(GameModelTest, RespinCombinationsHoldOneReel) {
    auto model = modelOn(fiveSymbolMachine());
    model->setNextResult({3, 1, 4});
    model->nextSpinResult(false);
    // The arguments are the reel to hold and the number of combinations. Each of the four results
    // keeps reel 1 at its current stop, 1, and the rest only have to lie on their strips.
    auto respins = model->getRespinCombinations(1, 4);
    ASSERT_EQ(respins.size(), 4u);
    for (auto& stops : respins) {
        ASSERT_EQ(stops.size(), 3u);
        EXPECT_EQ(stops[1], 1);
        for (int s : stops) EXPECT_TRUE(s >= 0 && s < 5);
    }
    // Asking for respins leaves the current result alone, so it can still be read afterwards.
    EXPECT_EQ(*model->currentSpinResult_1_line(), (std::vector<int>{3, 1, 4}));
}

TEST_F(GameModelTest, FreePlayUsesTheFreeStripsOrTheBaseOnesWithoutThem) {
    auto hall = fiveSymbolMachine();
    auto model = modelOn(hall);
    model->setIsFreeGame(true);
    // Index 3 is the middle row of reel 0. No free strips are set yet, so free play shows 10 from
    // the base strip.
    EXPECT_EQ(model->spinResultSymbolsIds(std::vector<int>{0, 0, 0})[3], 10);
    // Strips added after setup are picked up by the same model. The weights pin stop 1 on each
    // reel, which puts 91 in the middle row.
    hall->setFreespinReels({{90, 91, 92}, {90, 91, 92}, {90, 91, 92}});
    hall->setFreespinReelsChances({{0, 1, 0}, {0, 1, 0}, {0, 1, 0}});
    model->nextSpinResult(true);
    EXPECT_EQ(*model->currentSpinResult_1_line(), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(model->spinResultSymbolsIds()[3], 91);
}

// Bets, level and credits go in; defaultBet is the amount the hall should offer, and betPos is
// that amount's place in the list, or 0 when the list does not hold it.
struct StakeCase {
    std::string bets;
    int level;
    double credits;
    int defaultBet;
    int betPos;
};

class DefaultStake : public ::testing::TestWithParam<StakeCase> {
protected:
    void SetUp() override { freshServices(); }
};

TEST_P(DefaultStake, ByLevelAndCredits) {
    const auto& c = GetParam();
    auto hall = std::make_shared<HallModel>(hallRow(1, rt::Value::object({{"BETS", c.bets}, {"LINES", "0"}})));
    // Level and credits have to be in place before the calls below, which work out the default
    // stake from them.
    Framework::user().set("level", c.level);
    Framework::user().set("credits", c.credits);
    EXPECT_EQ(hall->defaultBet(), c.defaultBet);
    GameModel model;
    model.setupModel(hall);
    EXPECT_EQ(model.betPos(), c.betPos);
}

// The credits 1000 and 1000.5 show a limit that is exclusive: exactly 1000 still gives 50, and a
// little more gives 100. With 40,80,160,400 the default of 100 is not on offer, so the position
// falls back to 0, where the bet is 40 and no longer equals the default.
INSTANTIATE_TEST_SUITE_P(Cases, DefaultStake,
                         ::testing::Values(StakeCase{"50,100,500", 3, 1e9, 50, 0},  // below level 4: smallest bet
                                           StakeCase{"50,100,500,1000,5000", 4, 1000, 50, 0},
                                           StakeCase{"50,100,500,1000,5000", 4, 1000.5, 100, 1},
                                           StakeCase{"100,200,500", 4, 800, 100, 0},     // row below the smallest bet
                                           StakeCase{"50,100,500", 10, 100000, 500, 2},  // row above the largest bet
                                           StakeCase{"40,80,160,400", 4, 3000, 100,
                                                     0},                               // not among the bets: the first
                                           StakeCase{"50, 100,500", 4, 3000, 100, 0},  // " 100" no longer matches
                                           StakeCase{"1000,5000000", 12, 1e300, 5000000, 1}));

TEST_F(GameModelTest, StakeFollowsTheBetTextsAndNotTheLines) {
    auto model = modelOn(fiveSymbolMachine());
    model->setBetPos(2);
    EXPECT_EQ(model->currentBet(), 500);
    // Going from two lines to one leaves the total at 500: the bet is the whole stake, not a price
    // per line.
    model->setCurrentLines(1);
    EXPECT_EQ(model->totalCurBet(), 500);
    EXPECT_EQ(model->maxBet(), 500);
}

TEST_F(GameModelTest, BetPositionOutsideTheListIsIgnored) {
    int tournaments = 0;
    SlotServices::get().getTournament = [&](double) { ++tournaments; };
    auto model = modelOn(fiveSymbolMachine());
    // Building the model may already have raised events or asked for a tournament, so both records
    // are emptied and just the calls below are counted.
    events.clear();
    tournaments = 0;
    model->setBetPos(1);
    // Choosing the same position again still notifies, while 3 and -1 lie outside the three bets
    // and are dropped. Four calls therefore give two tournament requests and two events.
    model->setBetPos(1);
    model->setBetPos(3);
    model->setBetPos(-1);
    EXPECT_EQ(model->betPos(), 1);
    EXPECT_EQ(tournaments, 2);
    EXPECT_EQ(events, (std::vector<std::string>(2, "ApplicationEventType::USER_BET_UPDATE")));
}

TEST_F(GameModelTest, LobbyStateChecksTheVersionOnceWhenReady) {
    std::vector<std::string> places;
    bool ready = false;
    SlotServices::get().setPromoPlace = [&](std::string_view p) { places.emplace_back(p); };
    // Captures the flag by reference, so the test can turn readiness on between two calls.
    SlotServices::get().applicationIsReady = [&] { return ready; };
    GameModel model;
    model.setState("Lobby");
    EXPECT_TRUE(events.empty());  // not ready yet
    model.setState("Game");
    ready = true;
    model.setState("Lobby");
    model.setState("Lobby");
    // The place is passed on at each setState, ready or not. The version check needs both the
    // Lobby state and readiness, and the second Lobby call does not raise it again.
    EXPECT_EQ(places, (std::vector<std::string>{"Lobby", "Game", "Lobby", "Lobby"}));
    EXPECT_EQ(events, (std::vector<std::string>{"FwEventType::CHECK_VERSION"}));
    model.reset();
    EXPECT_FALSE(model.state().has_value());
}

TEST_F(GameModelTest, CountersEndAutoAndFreePlay) {
    auto model = modelOn(fiveSymbolMachine());
    events.clear();
    // Zero counts as the end of free play even though none was started here. The popup comes
    // first, then the mode and the counter updates, and comparing whole lists fixes that order.
    model->setFreeSpinCounter(0);
    EXPECT_EQ(events, (std::vector<std::string>{"popup view.popups.game.slots::FreespinsResultDialogSB",
                                                "ApplicationEventType::FREEGAME_MODE_UPDATE",
                                                "ApplicationEventType::FREEGAME_COUNTER_UPDATE"}));
    events.clear();
    model->setIsAutoGame(true);
    model->setAutoSpinCounter(2);
    // Reaching 0 switches automatic play off without a call to setIsAutoGame; the explicit
    // switch-off further down finds it off already.
    model->setAutoSpinCounter(0);
    EXPECT_FALSE(model->isAutoGame());
    model->setIsAutoGame(false);
    EXPECT_EQ(events, (std::vector<std::string>(3, "ApplicationEventType::AUTOGAME_COUNTER_UPDATE")));
}

TEST_F(GameModelTest, PlayerValuesGoThroughThePlayer) {
    auto model = modelOn(fiveSymbolMachine());
    model->setBetPos(1);
    model->setCredits(1000);
    EXPECT_EQ(Framework::user().get("credits").toNumber(), 1000);
    model->setRating(5);
    // With position 1 chosen, the bet is 100, and the rating goes from 5 to 105.
    model->addRating();
    EXPECT_EQ(model->rating(), 105);
    EXPECT_EQ(model->autoTime(), 0.5);
}

TEST(GameModelEvents, ReachTheGlobalBus) {
    // The fixture's recording hook is not installed here, so the event has to travel over the
    // Framework bus to reach the listener.
    freshServices();
    std::vector<std::string> heard;
    Framework::addEventListener("ApplicationEventType::WIN_UPDATE", [&](const FwEvent& e) { heard.push_back(e.type); });
    GameModel model;
    model.setLastWin(12.5);
    EXPECT_EQ(heard, (std::vector<std::string>{"ApplicationEventType::WIN_UPDATE"}));
}

TEST_F(GameModelTest, LargestAffordableStake) {
    auto model = modelOn(fiveSymbolMachine());  // 2 lines, bets 50, 100, 500
    // A stake here is lines times bet: 90 cannot cover 2 x 50 but covers 1 x 50, and 250 covers 2
    // x 100 but not 2 x 500. The bet field is a position in the list, not an amount.
    auto m = model->countMaxBet(90);
    EXPECT_EQ(m.lines, 1);
    EXPECT_EQ(m.bet, 0);
    m = model->countMaxBet(250);
    EXPECT_EQ(m.lines, 2);
    EXPECT_EQ(m.bet, 1);
}

}  // namespace

TEST(GameModelRound, TheRoundFieldsStartAndResetToTheirDefaults) {
    rt::StaticState::resetAll();
    GameModel model;
    // One lambda checks both the new model and the reset one, so the two are held to the same
    // defaults. A failed ASSERT inside it leaves only the lambda, and the test goes on after the
    // call.
    auto check = [&model] {
        ASSERT_TRUE(model.currentHallData);
        EXPECT_EQ(model.currentHallData->id(), -1);
        EXPECT_EQ(model.currentHallData->allowed_level(), 1);
        ASSERT_TRUE(model.currentAward);
        EXPECT_EQ(model.currentAward->collectionItemId, 0);
        EXPECT_TRUE(model.currentAward->places.empty());
        EXPECT_EQ(model.userData, nullptr);
        // NaN equals nothing, itself included, so a plain comparison could not check this default.
        EXPECT_TRUE(std::isnan(model.levelPrevious));
        EXPECT_TRUE(model.levelUpData.isObject() && model.levelUpData.keys().empty());
        EXPECT_TRUE(model.achievementsData.isObject() && model.achievementsData.keys().empty());
        // Defaults come in two forms: winners, cards, places and userListInactive start as null,
        // while levelUpData, achievementsData, currentRoomData and noobUserList start as empty
        // objects. Code that reads them must not treat the two alike.
        EXPECT_TRUE(model.winners.isNull());
        EXPECT_TRUE(model.userList.empty());
        EXPECT_EQ(model.usersCount, 0);
        EXPECT_EQ(model.cardsCount, 0);
        EXPECT_EQ(model.bingosLeft, 0);
        EXPECT_TRUE(model.cards.isNull());
        EXPECT_FALSE(model.isUserBlocked);
        EXPECT_TRUE(model.currentRoomData.isObject() && model.currentRoomData.keys().empty());
        // The total is 1 even though usersCount is 0.
        EXPECT_EQ(model.totalUsersCount(), 1);
        // Ids use -1 for none, as the hall's own id does, whereas the collection and achievement
        // items use 0.
        for (int id : {model.roomId, model.roundId, model.charging, model.noobRoundId()}) EXPECT_EQ(id, -1);
        EXPECT_FALSE(model.isRoundStarted());
        EXPECT_TRUE(model.places.isNull());
        EXPECT_EQ(model.collectionItemId, 0);
        EXPECT_EQ(model.achievementItemId, 0);
        EXPECT_FALSE(model.collectionCode.has_value());
        EXPECT_TRUE(model.noobUserList.isObject() && model.noobUserList.keys().empty());
        EXPECT_EQ(model.bingoCount, 0);
        EXPECT_EQ(model.bingoCountToStopRound(), 0);
        EXPECT_TRUE(model.userListInactive.isNull());
        EXPECT_FALSE(model.isBallExists(7));
        EXPECT_FALSE(model.isBallExists("7"));
    };
    check();
    // The pointers are kept from before the reset so that they can be compared with those the
    // model holds afterwards.
    auto award = model.currentAward;
    auto hall = model.currentHallData;
    // The fields set from here on get values other than their defaults, so one that reset leaves
    // out fails the second check. Writing through the kept pointers changes the model's own
    // records.
    award->rewardsCredits = 500;
    hall->setBroker_id(3);
    model.levelPrevious = 4;
    model.levelUpData.set("idLevels", 5);
    model.achievementsData.set("winBingo", 1);
    model.winners = rt::Value::object({{"1", rt::Value::object({{"user", "u|gst"}, {"place", 1}})}});
    model.userList = {"12$Ann"};
    model.usersCount = model.cardsCount = model.bingosLeft = model.bingoCount = 3;
    model.cards = rt::Value::object({{"4", 1}});
    model.isUserBlocked = true;
    model.currentRoomData = rt::Value::object({{"roomId", 2}});
    model.roomId = model.roundId = model.charging = 9;
    model.places = rt::Value::array({1});
    model.collectionItemId = model.achievementItemId = 5;
    model.collectionCode = "bronze";
    model.noobUserList.set("bot1", 2);
    model.userListInactive = rt::Value::array({"1$Bo"});
    model.reset();
    check();
    EXPECT_NE(model.currentAward, award) << "a fresh award record, not the old one emptied";
    EXPECT_NE(model.currentHallData, hall);
}

TEST(GameModelRound, CardIdsAreTheCardsKeysInNumericOrder) {
    rt::StaticState::resetAll();
    GameModel model;
    // As text these keys would sort 10, 100, 9; by number 9 comes first, and x, which is no
    // number, goes last.
    model.cards = rt::Value::object({{"10", 1}, {"9", 1}, {"x", 1}, {"100", 1}});
    EXPECT_EQ(model.cardsIds(), (std::vector<std::string>{"9", "10", "100", "x"}));
    // Null is what cards holds in a new or reset model, so asking for ids then has to give an
    // empty list rather than fail.
    model.cards = rt::Value::null();
    EXPECT_TRUE(model.cardsIds().empty());
}
