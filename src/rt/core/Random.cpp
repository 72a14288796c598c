#include "rt/core/Random.h"

#include <optional>
#include <random>

#include "rt/core/StaticState.h"

namespace rt {

namespace {
std::optional<uint64_t> gProcessSeed;
uint64_t gMade = 0;  // sources made since the process was seeded
}  // namespace

static const StaticState::Join joinReset{"rt::Random", &Random::reset};

Random::Random() {
    if (gProcessSeed) {
        seed_(*gProcessSeed ^ (++gMade * 0xD1B54A32D192ED03ull));
        return;
    }
    std::random_device rd;
    seed_((static_cast<uint64_t>(rd()) << 32) ^ rd());
}

void Random::seedProcess(uint64_t seed) {
    shared().seed(seed);  // made first, so it takes no number of the count below
    gProcessSeed = seed;
    gMade = 0;
}

void Random::reset() {
    gProcessSeed.reset();
    gMade = 0;
}

void Random::seed_(uint64_t s) {
    // splitmix64 spreads any seed, 0 included, over the whole state.
    for (auto& word : s_) {
        s += 0x9E3779B97F4A7C15ull;
        uint64_t z = s;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        word = z ^ (z >> 31);
    }
}

Random& Random::shared() {
    static Random r;
    return r;
}

}  // namespace rt
