#include "model/game/slots/WeightedReel.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr uint64_t kLowBits = 0x7ff;  // the 11 bits of a word below uniform's k
}  // namespace

WeightedReel::WeightedReel(const std::vector<double>& weights, size_t tableStops) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    const size_t n = weights.size();
    sums_.reserve(n);
    double sum = 0;
    for (size_t j = 0; j < n; ++j) {
        double w = weights[j] > 0 ? weights[j] : 0;  // also turns NaN into 0
        if (w > 0) lastPositive_ = static_cast<int>(j);
        sum += w;
        sums_.push_back(sum);
    }
    total_ = sum;
    if (!(total_ > 0) || !std::isfinite(total_) || n >= (1u << 30)) {
        buckets_.push_back(Bucket{inf, 0, -inf, {0, 0}});  // holds no r: all go to the search
        // k = 0 is position 0 whatever the total; so is every k of a total of 0.
        const WordBucket none = total_ == 0 ? WordBucket{~uint64_t{0}, {0, 0}} : WordBucket{kLowBits, {0, kNoStop}};
        words_.assign(2, none);  // x >> 63 is 0 or 1
        wordsCrowded_ = none.stop[1] == kNoStop;
        return;
    }
    // next[j]: the first stop after j of positive weight (j itself if none).
    std::vector<uint32_t> next(n);
    size_t following = n;
    for (size_t j = n; j-- > 0;) {
        next[j] = static_cast<uint32_t>(following < n ? following : j);
        if (sums_[j] > (j ? sums_[j - 1] : 0)) following = j;
    }
    // Past 2^16 buckets (strips of over 16384 stops) they only grow crowded.
    size_t count = 1;
    while (count < 4 * std::max(n, tableStops) && count < (1u << 16)) count *= 2;
    unitBuckets_ = static_cast<double>(count);
    scale_ = static_cast<double>(count) / total_;
    lastBucket_ = static_cast<double>(count);
    buckets_.resize(count + 1);
    const size_t lastPositive = static_cast<size_t>(lastPositive_);
    size_t p = 0;
    for (size_t b = 0; b <= count; ++b) {
        // The stop of the bucket's lowest r, computed as the draw computes it
        // for the bucket's lowest u.
        const double low = static_cast<double>(b) / unitBuckets_ * total_;
        while (p < lastPositive && sums_[p] < low) ++p;
        const size_t q = next[p];
        buckets_[b] =
            Bucket{p ? sums_[p - 1] : -inf, sums_[p], sums_[q], {static_cast<uint32_t>(p), static_cast<uint32_t>(q)}};
    }
    // drawUniform's buckets by k: bucket b holds the k of [b, b + 1) x 2^shift,
    // the words of [b, b + 1) x 2^(shift + 11).
    unsigned shift = 53;
    for (size_t c = count; c > 1; c /= 2) --shift;
    wordShift_ = shift + 11;
    words_.resize(count);
    for (size_t b = 0; b < count; ++b) {
        const int64_t lo = static_cast<int64_t>(b) << shift, hi = ((static_cast<int64_t>(b) + 1) << shift) - 1;
        const Bucket& d = buckets_[b];
        const int64_t mid = lastAtMost(lo, hi, d.mid), to = lastAtMost(lo, hi, d.to);
        // The last word of k. A bound below the bucket is below all its words,
        // but the first bucket has no such word: it keeps only k = 0, position 0.
        // Past `to` lies a third stop, so a crowded bucket names no second one.
        auto last = [](int64_t k) { return static_cast<uint64_t>(k) << 11 | kLowBits; };
        const int32_t second = to == hi ? static_cast<int32_t>(d.stop[1]) : kNoStop;
        words_[b] = mid < 0 ? WordBucket{kLowBits, {0, kNoStop}}
                            : WordBucket{last(mid), {static_cast<int32_t>(d.stop[0]), second}};
        wordsCrowded_ = wordsCrowded_ || words_[b].stop[1] == kNoStop;
    }
}

int64_t WeightedReel::lastAtMost(int64_t lo, int64_t hi, double bound) const {
    auto r = [this](int64_t k) { return static_cast<double>(k) * 0x1.0p-53 * total_; };
    if (!(r(lo) <= bound)) return lo - 1;
    while (lo < hi) {  // r(lo) <= bound
        const int64_t mid = lo + (hi - lo + 1) / 2;
        if (r(mid) <= bound)
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo;
}

int WeightedReel::search(double r) const {
    const size_t n = sums_.size();
    if (!(r > 0) || n == 0) return 0;
    const double* c = sums_.data();
    size_t lo = 0, len = n;
    while (len > 1) {
        size_t half = len / 2;
        lo = (c[lo + half - 1] < r) ? lo + half : lo;
        len -= half;
    }
    if (c[lo] < r) return lastPositive_;
    return static_cast<int>(lo);
}
