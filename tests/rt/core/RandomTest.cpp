// A seeded run repeats: every source made after the process seed draws the
// same numbers again, while sources stay apart from each other.

#include <gtest/gtest.h>

#include <vector>

#include "rt/core/Random.h"
#include "rt/core/StaticState.h"

namespace {

std::vector<uint64_t> draws(uint64_t seed) {
    rt::StaticState::resetAll();
    rt::Random::seedProcess(seed);
    rt::Random a, b;
    return {rt::Random::shared().nextU64(), a.nextU64(), a.nextU64(), b.nextU64()};
}

}  // namespace

TEST(Random, AfterTheProcessSeedEverySourceRepeatsItsDrawsRunAfterRun) {
    auto first = draws(44), again = draws(44), other = draws(45);
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
    EXPECT_NE(first[1], first[3]) << "two sources of one run draw alike";
    // Without the process seed a source takes the device's entropy.
    rt::StaticState::resetAll();
    rt::Random c, d;
    EXPECT_NE(c.nextU64(), d.nextU64());
}
