#pragma once
// A machine's lines and pay groups prepared for one engine type's matching rule,
// so that evaluating a line is a few table look-ups: for every line position
// and symbol id, a bit mask of the groups for which that cell counts there. The
// groups that a line completes are the AND of its cells' masks; the lowest set
// bit is the paying group. Rebuilt only when the machine's tables change.

#include <cstdint>
#include <span>
#include <vector>

#include "model/game/slots/HallModel.h"
#include "model/game/slots/SymbolGroup.h"

class LineTables {
public:
    struct Rule {
        // Whether a cell of `id` counts at line position `pos` for group `g`;
        // `substituteGroup` is the type's own test of the group (multiplier or
        // wild group), made once per group.
        bool (*counts)(const SymbolGroup& g, bool substituteGroup, size_t pos, int id);
        bool (*isSubstituteGroup)(const SymbolGroup& g);
        // A cell's factor, never below 1.
        int (*factor)(int id);
    };
    static constexpr int kMaxGroups = 512;
    static constexpr size_t kMaxReels = 16;

    // Prepares for `hall` unless already prepared for its current tables. One
    // LineTables serves one rule.
    // False when there is no machine.
    bool prepare(const HallModel* hall, const Rule& rule) {
        if (hall && hall == hall_ && hall->tablesGeneration() == generation_) return true;
        return rebuild(hall, rule);
    }

    size_t reels() const { return reels_; }
    size_t lineCount() const { return lines_.size(); }
    size_t groupCount() const { return groups_.size(); }
    const SymbolGroup& group(int i) const { return groups_[static_cast<size_t>(i)]; }
    bool substituteGroup(int i) const { return substitute_[static_cast<size_t>(i)] != 0; }
    const std::vector<int>& lineIndices(int lineIndex) const { return lines_[static_cast<size_t>(lineIndex)]; }

    // Gathers the cells of a line into `out` (room for reels() ints). False when
    // the line is unknown, not one cell per reel, or leaves the grid.
    bool cells(int lineIndex, std::span<const int> grid, int* out) const {
        if (lineIndex < 0 || static_cast<size_t>(lineIndex) >= lines_.size()) return false;
        if (grid.size() < gridSize_ || !lineOk_[static_cast<size_t>(lineIndex)]) return false;
        const int* idx = flat_.data() + static_cast<size_t>(lineIndex) * reels_;
        const int* g = grid.data();
        for (size_t j = 0; j < reels_; ++j) out[j] = g[idx[j]];
        return true;
    }

    // Whether a cell of `id` counts at `pos` for group `g`.
    bool countsAt(size_t pos, int id, int g) const {
        return (maskWord(pos, id, static_cast<size_t>(g) / 64) >> (g % 64)) & 1;
    }
    // The product of the factors of cells[0 .. count-1].
    int64_t factorProduct(const int* cells, size_t count) const {
        bool any = false;
        for (size_t j = 0; j < count; ++j)
            any |= static_cast<unsigned>(cells[j]) >= kIds || factors_[static_cast<size_t>(cells[j])] != 1;
        if (!any) return 1;  // the common line: no multiplier on it
        int64_t f = 1;
        for (size_t j = 0; j < count; ++j) f *= factor(cells[j]);
        return f;
    }

    int factor(int id) const {
        return static_cast<unsigned>(id) < kIds ? factors_[static_cast<size_t>(id)] : rule_.factor(id);
    }

    // Calls visit(group index) for each group, in number order, for which every
    // cell of positions 0 .. count-1 counts, until visit returns true; returns
    // that group index, or -1.
    template <class Visit>
    int forEachComplete(const int* cells, size_t count, Visit&& visit) const {
        if (words_ == 1) {  // up to 64 groups: the usual machine
            uint64_t acc = wordLimit(0);
            const uint64_t* m = masks_.data();
            for (size_t j = 0; j < count; ++j) {
                int id = cells[j];
                acc &= static_cast<unsigned>(id) < kIds ? m[j * kIds + static_cast<size_t>(id)] : slowMask(j, id, 0);
            }
            while (acc) {
                int g = __builtin_ctzll(acc);
                if (visit(g)) return g;
                acc &= acc - 1;
            }
            return -1;
        }
        for (size_t w = 0; w < words_; ++w) {
            uint64_t acc = wordLimit(w);
            // No early exit: five loads and ANDs beat a mispredicted branch.
            for (size_t j = 0; j < count; ++j) acc &= maskWord(j, cells[j], w);
            while (acc) {
                int g = static_cast<int>(w * 64) + __builtin_ctzll(acc);
                if (visit(g)) return g;
                acc &= acc - 1;
            }
        }
        return -1;
    }
    int firstComplete(const int* cells, size_t count) const {
        return forEachComplete(cells, count, [](int) { return true; });
    }

private:
    static constexpr size_t kIds = 1024;  // ids below this have table entries

    uint64_t wordLimit(size_t w) const {
        size_t left = groups_.size() - w * 64;
        return left >= 64 ? ~0ull : ((1ull << left) - 1);
    }
    uint64_t maskWord(size_t pos, int id, size_t w) const {
        if (static_cast<unsigned>(id) < kIds) return masks_[(pos * kIds + static_cast<size_t>(id)) * words_ + w];
        return slowMask(pos, id, w);
    }
    uint64_t slowMask(size_t pos, int id, size_t w) const;
    bool rebuild(const HallModel* hall, const Rule& rule);

    const HallModel* hall_ = nullptr;
    uint64_t generation_ = 0;
    Rule rule_{};
    size_t reels_ = 0;
    size_t gridSize_ = 0;
    size_t words_ = 0;
    SymbolGroups groups_;
    std::vector<uint8_t> substitute_;
    std::vector<std::vector<int>> lines_;
    std::vector<uint8_t> lineOk_;
    std::vector<int> flat_;  // the lines' cell indices, reels_ per line
    std::vector<uint64_t> masks_;
    std::vector<int> factors_;
};
