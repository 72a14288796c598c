#include "rt/core/Random.h"

#include <random>

namespace rt {

Random::Random() {
    std::random_device rd;
    seed_((static_cast<uint64_t>(rd()) << 32) ^ rd());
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
