#include "slots/core/LineTables.h"

#include "engine/debug/Debug.h"

bool LineTables::rebuild(const HallModel* hall, const Rule& rule) {
    if (!hall) return false;
    hall_ = hall;
    generation_ = hall->tablesGeneration();
    rule_ = rule;
    reels_ = hall->reels().size();
    gridSize_ = reels_ * 3;

    groups_ = hall->symbolGroups();
    if (groups_.size() > static_cast<size_t>(kMaxGroups)) {
        Debug::warn("LineTables::prepare - machine " + std::to_string(hall->id()) + " has " +
                    std::to_string(groups_.size()) + " pay groups; only the first " + std::to_string(kMaxGroups) +
                    " are played");
        groups_.resize(kMaxGroups);
    }
    substitute_.clear();
    for (auto& g : groups_) substitute_.push_back(rule.isSubstituteGroup(g) ? 1 : 0);
    words_ = (groups_.size() + 63) / 64;

    lines_ = hall->lines();
    lineOk_.assign(lines_.size(), 1);
    for (size_t l = 0; l < lines_.size(); ++l) {
        bool ok = lines_[l].size() == reels_ && reels_ > 0 && reels_ <= kMaxReels;
        for (int idx : lines_[l]) ok = ok && idx >= 0 && static_cast<size_t>(idx) < gridSize_;
        if (!ok) {
            lineOk_[l] = 0;
            Debug::warn("LineTables::prepare - machine " + std::to_string(hall->id()) + ": line " +
                        std::to_string(l + 1) + " does not fit the grid; it never wins");
        }
    }

    flat_.assign(lines_.size() * reels_, 0);
    for (size_t l = 0; l < lines_.size(); ++l)
        if (lineOk_[l])
            for (size_t j = 0; j < reels_; ++j) flat_[l * reels_ + j] = lines_[l][j];

    masks_.assign(reels_ * kIds * words_, 0);
    for (size_t pos = 0; pos < reels_; ++pos)
        for (size_t id = 0; id < kIds; ++id)
            for (size_t g = 0; g < groups_.size(); ++g)
                if (rule.counts(groups_[g], substitute_[g] != 0, pos, static_cast<int>(id)))
                    masks_[(pos * kIds + id) * words_ + g / 64] |= 1ull << (g % 64);

    factors_.resize(kIds);
    for (size_t id = 0; id < kIds; ++id) factors_[id] = rule.factor(static_cast<int>(id));
    return true;
}

uint64_t LineTables::slowMask(size_t pos, int id, size_t w) const {
    uint64_t bits = 0;
    for (size_t g = w * 64; g < groups_.size() && g < (w + 1) * 64; ++g)
        if (rule_.counts(groups_[g], substitute_[g] != 0, pos, id)) bits |= 1ull << (g % 64);
    return bits;
}
