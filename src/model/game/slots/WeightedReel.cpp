/*
 * Prepares the running sums of the weights and, for a usable total, four buckets per stop that
 * give stopAt its starting position.
 */
#include "model/game/slots/WeightedReel.h"

#include <cmath>
#include <limits>

WeightedReel::WeightedReel(const std::vector<double>& weights) : n_(weights.size()) {
    cumulative_.reserve(n_ + 1);
    double sum = 0;
    for (size_t j = 0; j < n_; ++j) {
        double w = weights[j] > 0 ? weights[j] : 0;  // also turns NaN into 0
        if (w > 0) lastPositive_ = static_cast<int>(j);
        sum += w;
        cumulative_.push_back(sum);
    }
    total_ = sum;
    // Returning here leaves buckets_ at 0, so stopAt goes straight to its search.
    if (!(total_ > 0) || !std::isfinite(total_) || n_ >= (1u << 30)) return;
    const size_t buckets = 4 * n_;
    scale_ = static_cast<double>(buckets) / total_;
    hint_.resize(buckets);
    buckets_ = static_cast<double>(buckets);
    size_t p = 0;
    for (size_t b = 0; b < buckets; ++b) {
        // The stop of the bucket's lowest point, just above its lower edge.
        const double low = static_cast<double>(b) / scale_;
        while (p + 1 < n_ && cumulative_[p] <= low) ++p;
        // Weights 1 and 3 give 8 buckets and scale 2: bucket 2 starts at 1, so p becomes 1.
        hint_[b] = static_cast<uint32_t>(p);
    }
    cumulative_.push_back(std::numeric_limits<double>::infinity());
}
