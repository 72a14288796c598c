#include "model/game/slots/WeightedReel.h"

WeightedReel::WeightedReel(const std::vector<double>& weights) : n_(weights.size()) {
    cumulative_.reserve(n_);
    double sum = 0;
    for (size_t j = 0; j < n_; ++j) {
        double w = weights[j] > 0 ? weights[j] : 0;  // also turns NaN into 0
        if (w > 0) lastPositive_ = static_cast<int>(j);
        sum += w;
        cumulative_.push_back(sum);
    }
    total_ = sum;
}
