#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/game/slots/WeightedReel.h"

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

INSTANTIATE_TEST_SUITE_P(
    Cases, WeightedStop,
    ::testing::Values(StopCase{{3, 0, 2}, 0, 0}, StopCase{{3, 0, 2}, 2.5, 0},
                      StopCase{{3, 0, 2}, 3, 0},  // a boundary goes to the lower position
                      StopCase{{3, 0, 2}, 3.0001, 2}, StopCase{{3, 0, 2}, 5, 2},
                      StopCase{{0, 0, 0}, 0, 0},  // all zero: always position 0
                      StopCase{{0, 2}, 0, 0},     // r exactly 0 takes position 0 even at weight 0
                      StopCase{{0, 2}, 0.1, 1}, StopCase{{1, 1, 1, 1}, 2.5, 2},
                      // Weights that are not numbers or negative count as 0.
                      StopCase{{kNaN, -4, 1}, 0.5, 2},
                      // Beyond every running sum: the last position of positive weight.
                      StopCase{{0.1, 0.2, 0.3, 0}, 0.7, 2}, StopCase{{0.1, 0.2, 0.3, 0, 0}, 1e300, 2}));

TEST(WeightedStopDraw, LargestUniformStillGivesAPositionOfPositiveWeight) {
    WeightedReel reel({0.1, 0.2, 0.3, 0.0});
    double almostOne = std::nextafter(1.0, 0.0);
    EXPECT_EQ(reel.draw(almostOne), 2);
    EXPECT_EQ(reel.draw(0.0), 0);
    EXPECT_EQ(WeightedReel(std::vector<double>{}).draw(0.5), 0);
}

}  // namespace
