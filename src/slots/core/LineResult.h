#pragma once
// The result of one line that yields something: a plain typed record, so the
// check step and the payout simulation read pays without dynamic values.
// `toValue` gives the wire and dialog form.

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "rt/core/Value.h"

// Cell numbers of a line (cell index + 1), one per reel, held inline.
class LineCells {
public:
    static constexpr size_t kCapacity = 16;
    void push_back(int v) {
        if (n_ < kCapacity) v_[n_++] = v;
    }
    size_t size() const { return n_; }
    int operator[](size_t i) const { return v_[i]; }
    const int* begin() const { return v_.data(); }
    const int* end() const { return v_.data() + n_; }
    bool operator==(const std::vector<int>& o) const {
        return o.size() == n_ && std::equal(begin(), end(), o.begin());
    }

private:
    std::array<int, kCapacity> v_{};
    size_t n_ = 0;
};

struct LineResult {
    int id = 0;          // line number: line index + 1
    LineCells line;      // the line's cells as cell numbers from 1, in reel order
    double rew = 0;      // pay, a multiple of the bet
    int group = 0;       // group that matched, 100 for a multiplier-only pay; 0: none
    int64_t multiplier = 0;  // product of the multiplier factors; 0: absent

    // Bonus wheel.
    bool bonus = false;
    int winSector = 0;
    double bRew = 0;

    // Respins: the line evaluated again after each respin, each entry with its stops.
    int respinCount = 0;
    std::vector<LineResult> respins;
    std::vector<int> spinResult_1_line;

    // Rewinds: the count (0: none) and the two-decimal draw that chose it.
    int rewindCount = 0;
    double rewind = 0;

    // Scatter cells (no engine of this product sets them).
    std::vector<int> scatters;

    bool hasGroup() const { return group != 0; }
    bool hasMultiplier() const { return multiplier != 0; }
};

// {id, line, rew, group?, multiplier?, bonus?, winSector?, bRew?, respinCount?,
//  respins?, spinResult_1_line?, rewindCount?, rewind?, scatters?}
rt::Value toValue(const LineResult& r);
