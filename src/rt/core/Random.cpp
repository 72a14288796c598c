#include "rt/core/Random.h"

#include <map>
#include <optional>
#include <random>
#include <string>

#include "rt/core/StaticState.h"

namespace rt {

namespace {
std::optional<uint64_t> gProcessSeed;
uint64_t gMade = 0;  // sources made since the process was seeded

std::map<std::string, Random>& namedSources() {
    static std::map<std::string, Random> sources;
    return sources;
}

uint64_t nameSeed(uint64_t seed, const std::string& name) {
    uint64_t h = 0xCBF29CE484222325ull;  // FNV-1a: the same number for a name in every run
    for (unsigned char c : name) h = (h ^ c) * 0x100000001B3ull;
    return seed ^ h;
}

uint64_t entropySeed() {
    std::random_device rd;
    return (static_cast<uint64_t>(rd()) << 32) ^ rd();
}
}  // namespace

static const StaticState::Join joinReset{"rt::Random", &Random::reset};

Random::Random() {
    if (gProcessSeed) {
        seed_(*gProcessSeed ^ (++gMade * 0xD1B54A32D192ED03ull));
        return;
    }
    seed_(entropySeed());
}

Random& Random::named(const char* name) {
    auto& sources = namedSources();
    auto it = sources.find(name);
    if (it != sources.end()) return it->second;
    // Seeded here, not by the default constructor, so it takes no number of the count.
    uint64_t s = gProcessSeed ? nameSeed(*gProcessSeed, name) : entropySeed();
    return sources.emplace(name, Random(s)).first->second;
}

void Random::seedProcess(uint64_t seed) {
    shared().seed(seed);  // made first, so it takes no number of the count below
    for (auto& [name, source] : namedSources()) source.seed(nameSeed(seed, name));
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
