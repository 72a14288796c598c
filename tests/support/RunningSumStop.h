#pragma once
// The plain answer a weighted stop must give: the first position whose running
// sum of weights reaches r (std::lower_bound over the sums), position 0 for r of
// 0 or less (or NaN), and the last position of positive weight past the total.

#include <algorithm>
#include <vector>

namespace slotfx {

inline int runningSumStop(const std::vector<double>& weights, double r) {
    std::vector<double> sums;
    double sum = 0;
    int lastPositive = 0;
    for (size_t j = 0; j < weights.size(); ++j) {
        const double w = weights[j] > 0 ? weights[j] : 0;
        if (w > 0) lastPositive = static_cast<int>(j);
        sum += w;
        sums.push_back(sum);
    }
    if (!(r > 0) || sums.empty()) return 0;
    const auto at = std::lower_bound(sums.begin(), sums.end(), r);
    return at == sums.end() ? lastPositive : static_cast<int>(at - sums.begin());
}

}  // namespace slotfx
