#pragma once
// One reel's stop weights, prepared so a weighted stop is a short search with no
// allocation: r = u x total; the stop is the first position whose running sum of
// weights reaches r (a boundary goes to the lower position), found through a
// table of buckets over [0, total] in the usual case.

#include <cstddef>
#include <cstdint>
#include <vector>

class WeightedReel {
public:
    WeightedReel() : WeightedReel(std::vector<double>{}) {}  // always draws 0
    // Negative or non-numeric weights count as 0. The table is sized for at
    // least `tableStops` stops, so the reels of one machine can share a size.
    explicit WeightedReel(const std::vector<double>& weights, size_t tableStops = 0);

    // The stop for a point r in [0, total]. r of 0 (or a total of 0) is position 0;
    // a point beyond every running sum (rounding) is the last position of positive
    // weight, so every reel always gets a stop.
    int stopAt(double r) const { return fromBucket(r, clampToTable(r * scale_)); }
    // A weighted stop for a uniform u in [0, 1).
    int draw(double u) const { return fromBucket(u * total_, clampToTable(u * unitBuckets_)); }
    // The same for a u known to be in [0, 1), as rt::Random::uniform gives: then
    // u x 2^k names its bucket exactly, with nothing to clamp. Rounding is
    // monotone, so r is at least the r of the bucket's lowest u, whose stop the
    // bucket names first: only the upper end needs checking.
    int drawUniform(double u) const {
        const double r = u * total_;
        const Bucket& b = buckets_[static_cast<size_t>(static_cast<int64_t>(u * unitBuckets_))];
        if (r <= b.to) return static_cast<int>(b.stop[r > b.mid]);
        return search(r);
    }

    // The same for the 53 bits k of such a u (u = k x 2^-53).
    int drawBits(uint64_t k) const { return drawWord(k << 11); }

    // The stop for a whole word x of rt::Random::nextU64, whose top 53 bits are
    // uniform's k. A bucket's bound is kept as the last word of its k, so an
    // unsigned compare of x gives the stop of k, since r grows with k. A bucket
    // that holds more than two stops (rare: a weight narrower than a bucket)
    // names no second stop, and a draw past its first goes to the search.
    struct WordBucket {
        uint64_t mid;     // x up to `mid`: the first stop; above: the second
        int32_t stop[2];  // the second is kNoStop in a crowded bucket
    };
    static constexpr int32_t kNoStop = -1;
    // What pickWord reads: the tables of reels of one size share the shift.
    const WordBucket* wordBuckets() const { return words_.data(); }
    unsigned wordShift() const { return wordShift_; }    // x >> wordShift() is x's bucket
    bool wordsCrowded() const { return wordsCrowded_; }  // some x picks kNoStop
    // The stop for x, or kNoStop where the search has to answer.
    static int pickWord(const WordBucket* buckets, unsigned shift, uint64_t x) {
        const WordBucket& b = buckets[x >> shift];
        // Both stops read, so the choice is a conditional move: it goes either way at random.
        const int32_t first = b.stop[0], second = b.stop[1];
        return x > b.mid ? second : first;
    }
    int drawWord(uint64_t x) const {
        const int stop = pickWord(words_.data(), wordShift_, x);
        return stop >= 0 ? stop : searchWord(x);
    }

    double total() const { return total_; }
    size_t size() const { return sums_.size(); }

private:
    // A bucket names the stop holding its lowest r and the next stop of
    // positive weight: r in (from, mid] is the first, r in (mid, to] the second,
    // which is all a bucket narrower than every weight can hold. Any other r
    // (a crowded bucket, or a point that is not the bucket's) is left to the
    // search, so the answer is the search's in every case.
    struct Bucket {
        double from, mid, to;
        uint32_t stop[2];
    };

    // The last k of [lo, hi] whose r is at most `bound`, or lo - 1.
    int64_t lastAtMost(int64_t lo, int64_t hi, double bound) const;

    // A bucket index for any x: NaN and below the table give the first bucket,
    // past it (rounding, r past the total, no buckets) the last.
    int64_t clampToTable(double x) const {
        x = x > 0 ? x : 0;
        return static_cast<int64_t>(x < lastBucket_ ? x : lastBucket_);
    }
    int fromBucket(double r, int64_t bucket) const {
        const Bucket& b = buckets_[static_cast<size_t>(bucket)];
        // Indexing by the comparison, not branching on it: it goes either way at random.
        if (b.from < r && r <= b.to) return static_cast<int>(b.stop[r > b.mid]);
        return search(r);
    }
    // The binary search over the running sums.
    [[gnu::noinline, gnu::cold]] int search(double r) const;
    [[gnu::noinline, gnu::cold]] int searchWord(uint64_t x) const {
        return search(static_cast<double>(x >> 11) * 0x1.0p-53 * total_);
    }

    // 2^k over [0, total], 4 to 8 per stop, then one for r = total (or a
    // single one that holds no r, without a usable total).
    std::vector<Bucket> buckets_;
    std::vector<WordBucket> words_;  // the same buckets for drawWord
    unsigned wordShift_ = 63;
    bool wordsCrowded_ = false;
    std::vector<double> sums_;  // the running sums
    double unitBuckets_ = 0;    // 2^k: buckets per unit of u
    double scale_ = 0;          // buckets per unit of r
    double lastBucket_ = 0;     // buckets_.size() - 1
    double total_ = 0;
    int lastPositive_ = 0;
};
