#pragma once
// What the lines of one spin yield, as the payout simulation counts it: the
// paying lines in line order, each with the parts of its record that are
// counted, and the spin's pay (every line's pay, wheel pay and respin pays).
// Kept from spin to spin, so only the first spins of a run allocate.

#include <cstddef>
#include <span>
#include <vector>

#include "slots/core/LineResult.h"

class SpinPays {
public:
    struct Line {
        int index = 0;  // line index from 0
        int group = 0;  // as LineOutcome::group
        double rew = 0;
        bool bonus = false;
        double bRew = 0;
        int respinCount = 0;
        InlineList<double, LineResult::kMaxRespins> respinRews;  // each respin entry's pay
    };

    void clear() {
        count_ = 0;
        pay_ = 0;
    }
    void add(int index, const LineResult& r) {
        if (count_ == lines_.size()) lines_.emplace_back();
        Line& l = lines_[count_++];
        l.index = index;
        l.group = r.group;
        l.rew = r.rew;
        l.bonus = r.bonus;
        l.bRew = r.bRew;
        l.respinCount = r.respinCount;
        l.respinRews.clear();
        pay_ += r.rew + r.bRew;
        for (const LineOutcome& e : r.respins) {
            l.respinRews.push_back(e.rew);
            pay_ += e.rew;
        }
    }

    double pay() const { return pay_; }
    std::span<const Line> lines() const { return {lines_.data(), count_}; }

private:
    std::vector<Line> lines_;
    size_t count_ = 0;
    double pay_ = 0;
};
