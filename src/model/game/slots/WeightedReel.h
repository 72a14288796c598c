#pragma once
// One reel's stop weights, prepared so a weighted stop is a short search with no
// allocation: r = u x total; the stop is the first position whose running sum of
// weights reaches r (a boundary goes to the lower position).

#include <cstddef>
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
        if (!(r > 0) || n_ == 0) return 0;
        const double* c = cumulative_.data();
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
    std::vector<double> cumulative_;
    size_t n_ = 0;
    double total_ = 0;
    int lastPositive_ = 0;
};
