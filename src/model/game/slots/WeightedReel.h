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
    WeightedReel() = default;
    // Negative or non-numeric weights count as 0.
    explicit WeightedReel(const std::vector<double>& weights);

    // The stop for a point r in [0, total]. r of 0 (or a total of 0) is position 0;
    // a point beyond every running sum (rounding) is the last position of positive
    // weight, so every reel always gets a stop.
    int stopAt(double r) const {
        if (!(r > 0)) return 0;
        const double* c = cumulative_.data();
        // A bucket of r names a likely stop; it is taken only when it is exactly
        // the first position whose running sum reaches r, so the answer is the
        // search's in every case.
        const double x = r * scale_;
        if (x < buckets_) {
            // A bucket spans a quarter of a stop on average: two steps on
            // (without branches, which would be mispredicted) find the stop; a
            // crowded bucket leaves it to the search. The running sums end in
            // an infinity, so no step goes past it.
            size_t p = hint_[static_cast<int64_t>(x)];
            p += c[p] < r;
            p += c[p] < r;
            if (c[p] >= r && (p == 0 || c[p - 1] < r) && p < n_) return static_cast<int>(p);
        }
        if (n_ == 0) return 0;
        size_t lo = 0, len = n_;
        while (len > 1) {
            size_t half = len / 2;
            lo = (c[lo + half - 1] < r) ? lo + half : lo;
            len -= half;
        }
        if (c[lo] < r) return lastPositive_;
        return static_cast<int>(lo);
    }
    // A weighted stop for a uniform u in [0, 1).
    int draw(double u) const { return stopAt(u * total_); }

    double total() const { return total_; }
    size_t size() const { return n_; }

private:
    std::vector<double> cumulative_;  // n_ running sums, then an infinity (with buckets)
    std::vector<uint32_t> hint_;  // per bucket of width total / size: a stop
    double scale_ = 0;            // buckets per unit of r
    double buckets_ = 0;          // hint_.size()
    size_t n_ = 0;
    double total_ = 0;
    int lastPositive_ = 0;
};
