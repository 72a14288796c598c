#pragma once
// The uniform random source u with 0 <= u < 1 (xoshiro256**). Seedable, so a test
// or a payout simulation can repeat a run; cheap enough for millions of draws.

#include <cstdint>

namespace rt {

class Random {
public:
    // Seeded from the device's entropy source, or, once the process is seeded,
    // from that seed and the number of sources made before.
    Random();
    explicit Random(uint64_t seed) { seed_(seed); }

    void seed(uint64_t s) { seed_(s); }

    uint64_t nextU64() {
        const uint64_t result = rotl(s_[1] * 5, 7) * 9;
        const uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = rotl(s_[3], 45);
        return result;
    }

    // 53 random bits scaled into [0, 1).
    double uniform() { return static_cast<double>(nextU64() >> 11) * 0x1.0p-53; }

    // The process-wide source for code that has no source of its own.
    static Random& shared();
    // A process-wide source of its own for one use (ids, names, boundaries).
    // Drawing from it moves no other source, and making it changes no other
    // source's seed; the process seed seeds it too, from the seed and the name.
    static Random& named(const char* name);
    // One seed for the whole run (a replay): the shared source, the named ones
    // and every source made from now on.
    static void seedProcess(uint64_t seed);
    static void reset();

    // The same state: the same draws from here on.
    friend bool operator==(const Random&, const Random&) = default;

private:
    static uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    void seed_(uint64_t s);
    uint64_t s_[4];
};

}  // namespace rt
