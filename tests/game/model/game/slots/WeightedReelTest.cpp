#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "model/game/slots/WeightedReel.h"
#include "rt/core/Random.h"
#include "support/RunningSumStop.h"

namespace {

struct StopCase {
    std::vector<double> weights;
    double r;
    int stop;
};

class WeightedStop : public ::testing::TestWithParam<StopCase> {};

TEST_P(WeightedStop, FirstPositionWhoseRunningSumReachesR) {
    const auto& c = GetParam();
    EXPECT_EQ(WeightedReel(c.weights).stopAt(c.r), c.stop);
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(Cases, WeightedStop,
                         ::testing::Values(StopCase{{3, 0, 2}, 0, 0}, StopCase{{3, 0, 2}, 2.5, 0},
                                           StopCase{{3, 0, 2}, 3, 0},  // a boundary goes to the lower position
                                           StopCase{{3, 0, 2}, 3.0001, 2}, StopCase{{3, 0, 2}, 5, 2},
                                           StopCase{{0, 0, 0}, 0, 0},  // all zero: always position 0
                                           StopCase{{0, 2}, 0, 0},     // r exactly 0 takes position 0 even at weight 0
                                           StopCase{{0, 2}, 0.1, 1}, StopCase{{1, 1, 1, 1}, 2.5, 2},
                                           // Weights that are not numbers or negative count as 0.
                                           StopCase{{kNaN, -4, 1}, 0.5, 2},
                                           // Beyond every running sum: the last position of positive weight.
                                           StopCase{{0.1, 0.2, 0.3, 0}, 0.7, 2},
                                           StopCase{{0.1, 0.2, 0.3, 0, 0}, 1e300, 2}));

TEST(WeightedStopDraw, LargestUniformStillGivesAPositionOfPositiveWeight) {
    WeightedReel reel({0.1, 0.2, 0.3, 0.0});
    double almostOne = std::nextafter(1.0, 0.0);
    EXPECT_EQ(reel.draw(almostOne), 2);
    EXPECT_EQ(reel.draw(0.0), 0);
    EXPECT_EQ(WeightedReel(std::vector<double>{}).draw(0.5), 0);
}

}  // namespace

namespace {

// Weight tables of every shape the bucket table must survive: zeros (leading,
// trailing, in runs), equal and power-of-two weights whose running sums meet
// bucket edges exactly, magnitudes far apart (crowded buckets), tiny and huge
// totals, one stop, none.
std::vector<std::vector<double>> weightTables() {
    std::vector<std::vector<double>> tables = {{},
                                               {0},
                                               {7},
                                               {0, 0, 3},
                                               {3, 0, 0},
                                               {1, 1, 1, 1, 1, 1, 1, 1},
                                               {0.5, 0.25, 0.125, 0.125},
                                               {1e-9, 1, 1e-9, 0, 1e-9, 5},
                                               {1e-300, 2e-300, 0, 1e-310},
                                               {1e300, 1e300, 3},
                                               {1e308, 1e308}};  // a total that overflows
    rt::Random g(424242);
    for (int t = 0; t < 300; ++t) {
        std::vector<double> w(1 + t % 67);
        for (double& x : w) {
            const uint64_t k = g.nextU64();
            switch (t % 5) {
                case 0: x = static_cast<double>(k % 6); break;                // zeros among small integers
                case 1: x = std::ldexp(1.0, static_cast<int>(k % 8)); break;  // dyadic sums
                case 2: x = k % 3 == 0 ? 0 : g.uniform(); break;
                case 3: x = std::ldexp(g.uniform(), static_cast<int>(k % 40) - 20); break;  // far apart
                default: x = k % 7 == 0 ? -1.0 : static_cast<double>(k % 1000) / 10; break;
            }
        }
        tables.push_back(w);
    }
    return tables;
}

TEST(WeightedStopTable, EveryPathGivesTheRunningSumSearchAnswer) {
    const double inf = std::numeric_limits<double>::infinity();
    rt::Random g(99);
    for (const auto& w : weightTables()) {
        const WeightedReel reel(w);
        const WeightedReel wide(w, 4 * w.size() + 100);  // a table sized for more stops
        const double total = reel.total();
        // Points: every running sum and its neighbours, the ends, beyond, junk.
        std::vector<double> points = {0.0, -0.0, -1.0, kNaN, inf, -inf, total, 2 * total + 1, 1e308};
        double sum = 0;
        for (double x : w) {
            sum += x > 0 ? x : 0;
            points.insert(points.end(), {sum, std::nextafter(sum, -inf), std::nextafter(sum, inf)});
        }
        for (int i = 0; i < 200; ++i) points.push_back(g.uniform() * total);
        for (double r : points) ASSERT_EQ(reel.stopAt(r), slotfx::runningSumStop(w, r)) << "r " << r;

        // Uniforms: all of 1024 dyadic steps (every bucket edge of a table this
        // size) and their neighbours, the largest below 1, random ones.
        std::vector<double> us = {0.0, std::nextafter(1.0, 0.0)};
        for (int j = 0; j < 1024; ++j) {
            const double u = j / 1024.0;
            us.insert(us.end(), {u, std::nextafter(u, 1.0)});
            if (j) us.push_back(std::nextafter(u, 0.0));
        }
        for (int i = 0; i < 500; ++i) us.push_back(g.uniform());
        for (double u : us) {
            const int expected = slotfx::runningSumStop(w, u * total);
            ASSERT_EQ(reel.drawUniform(u), expected) << "u " << u << " of " << w.size() << " stops";
            ASSERT_EQ(reel.draw(u), expected) << "u " << u;
            ASSERT_EQ(wide.drawUniform(u), expected) << "u " << u;
        }
        // The draw by the bits k of u = k x 2^-53: every edge of 2^12 buckets
        // (the tables here), the k beside every running sum, random ones.
        constexpr int64_t kTop = int64_t{1} << 53;
        std::vector<int64_t> ks = {0, 1, kTop - 1};
        for (int64_t j = 1; j < (1 << 12); ++j) ks.insert(ks.end(), {(j << 41) - 1, j << 41});
        sum = 0;
        for (double x : w) {
            sum += x > 0 ? x : 0;
            // A total that overflowed leaves no running sum to land beside.
            if (!(total > 0) || !std::isfinite(total)) break;
            const auto near = static_cast<int64_t>(std::min(sum / total, 1.0) * 0x1.0p53);
            for (int64_t d = -2; d <= 2; ++d) ks.push_back(std::clamp<int64_t>(near + d, 0, kTop - 1));
        }
        for (int i = 0; i < 500; ++i) ks.push_back(static_cast<int64_t>(g.nextU64() >> 11));
        // The whole words of those k (the 11 bits below k at both ends and at
        // random), through both tables, and by pickWord where it answers.
        for (int64_t k : ks) {
            const double u = static_cast<double>(k) * 0x1.0p-53;
            const int expected = slotfx::runningSumStop(w, u * total);
            ASSERT_EQ(reel.drawBits(static_cast<uint64_t>(k)), expected) << "k " << k << " of " << w.size() << " stops";
            for (const uint64_t low : {uint64_t{0}, uint64_t{0x7ff}, g.nextU64() & 0x7ff}) {
                const uint64_t x = static_cast<uint64_t>(k) << 11 | low;
                for (const WeightedReel* t : {&reel, &wide}) {
                    ASSERT_EQ(t->drawWord(x), expected) << "x " << x << " of " << w.size() << " stops";
                    const int picked = WeightedReel::pickWord(t->wordBuckets(), t->wordShift(), x);
                    ASSERT_TRUE(picked == expected || picked == WeightedReel::kNoStop) << "x " << x;
                }
            }
        }
        // draw() takes any u; only drawUniform needs [0, 1).
        for (double u : {-0.5, 1.0, 1.5, kNaN, inf}) ASSERT_EQ(reel.draw(u), slotfx::runningSumStop(w, u * total));
    }
}

TEST(WeightedStopTable, AStripLongerThanTheTableHoldsStillGivesTheSearchAnswer) {
    rt::Random g(7);
    std::vector<double> w(20000);
    for (double& x : w) x = g.nextU64() % 4 == 0 ? 0 : g.uniform();
    const WeightedReel reel(w);
    for (int i = 0; i < 300; ++i) {
        const double u = g.uniform();
        ASSERT_EQ(reel.drawUniform(u), slotfx::runningSumStop(w, u * reel.total())) << "u " << u;
        const uint64_t k = g.nextU64() >> 11;
        ASSERT_EQ(reel.drawBits(k), slotfx::runningSumStop(w, static_cast<double>(k) * 0x1.0p-53 * reel.total()));
        const double r = g.uniform() * reel.total();
        ASSERT_EQ(reel.stopAt(r), slotfx::runningSumStop(w, r)) << "r " << r;
    }
}

}  // namespace
