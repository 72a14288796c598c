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

TEST(Random, NamedSourcesRepeatAfterTheProcessSeedAndMoveNoOtherSource) {
    auto run = [](bool drawNamed) {
        rt::StaticState::resetAll();
        rt::Random::seedProcess(7);
        std::vector<uint64_t> out;
        if (drawNamed) out.push_back(rt::Random::named("ids").nextU64());
        rt::Random made;
        out.push_back(rt::Random::shared().nextU64());
        out.push_back(made.nextU64());
        return out;
    };
    auto with = run(true), again = run(true), without = run(false);
    EXPECT_EQ(with, again);
    // The shared source and a source made after it draw the same with or without it.
    EXPECT_EQ(std::vector<uint64_t>(with.begin() + 1, with.end()), without);

    rt::Random::seedProcess(7);
    uint64_t ids = rt::Random::named("ids").nextU64();
    EXPECT_EQ(ids, with[0]) << "the process seed seeds a named source made before it";
    EXPECT_NE(rt::Random::named("names").nextU64(), rt::Random::named("ids").nextU64());
}
