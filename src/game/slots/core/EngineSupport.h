#pragma once
// Small pieces the line engines share.

#include <algorithm>
#include <optional>
#include <span>

#include "model/game/slots/GameModel.h"
#include "slots/core/LineResult.h"
#include "slots/core/LineTables.h"

namespace engine_support {

// A multiplier 1xx multiplies by xx (at least 1); every other id by 1.
inline int multiplierFactor(int id) { return id >= 100 && id <= 199 ? std::max(1, id - 100) : 1; }
inline bool isMultiplier(int id) { return id >= 100 && id <= 199; }
// max(1, id - 100) for every id above 100: type 14, whose multipliers are all of
// them. Elsewhere only multipliers 1xx have a factor; a wild (999) in a group
// row must not multiply a pay by 899.
inline int excessFactor(int id) { return id > 101 ? id - 100 : 1; }
// A group whose first symbol is a multiplier (a multiplier group).
inline bool opensWithMultiplier(const SymbolGroup& g) { return isMultiplier(g.firstId()); }
// Type 1's matching: a cell counts where its group's row holds its id, or as a
// multiplier in any group but a multiplier group.
inline bool rowOrMultiplier(const SymbolGroup& g, bool inMultiplierGroup, size_t pos, int id) {
    return id != 0 && (g.rowHolds(pos, id) || (!inMultiplierGroup && isMultiplier(id)));
}

// Numbers a line's record: its number and cells from 1.
inline void setLine(LineOutcome& r, const LineTables& t, int lineIndex) {
    r.id = lineIndex + 1;
    r.line.copyWhole(t.lineNumbers(lineIndex));
}

// The number of selected lines that the machine actually has.
inline int playedLines(const GameModel& model, const LineTables& t) {
    return std::clamp(model.currentLines(), 0, static_cast<int>(t.lineCount()));
}

// Whether on some selected line the cells of every reel but the last (the
// first `shown` of them) make `nearWin(cells, shown, threshold)` hold.
template <class NearWin>
bool anyStoppedLine(const LineTables& t, GameModel& model, NearWin nearWin) {
    const auto& grid = model.spinResultSymbolsIds();
    const double threshold = model.intrigueThreshold();
    const size_t shown = t.reels() - 1;
    int cells[LineTables::kMaxReels];
    for (int l = 0, played = playedLines(model, t); l < played; ++l)
        if (t.cells(l, grid, cells) && nearWin(static_cast<const int*>(cells), shown, threshold)) return true;
    return false;
}

// The near-win test of the engines whose groups are matched position by
// position: on a selected line, the cells of every reel but the last complete a
// group whose pay x the factor of those cells reaches the machine's threshold.
inline bool intrigueOnStoppedReels(const LineTables& t, GameModel& model) {
    return anyStoppedLine(t, model, [&t](const int* cells, size_t shown, double threshold) {
        return t.forEachComplete(cells, shown, [&](int g) {
            int64_t factor = t.substituteGroup(g) ? 1 : t.factorProduct(cells, shown);
            return t.group(g).pay * static_cast<double>(factor) >= threshold;
        }) >= 0;
    });
}

// The product of the factors of the positions 0 .. count-1 that count for
// group g (1 for a substitute group).
inline int64_t matchedFactor(const LineTables& t, int g, const int* cells, size_t count) {
    if (t.substituteGroup(g)) return 1;
    int64_t f = 1;
    for (size_t j = 0; j < count; ++j)
        if (t.countsAt(j, cells[j], g)) f *= t.factor(cells[j]);
    return f;
}

// A factor above 1 that pays by itself (group 100). False, with `r`
// untouched, for any other.
inline bool payFactor(int64_t factor, LineOutcome& r) {
    if (factor <= 1) return false;
    r.group = 100;
    r.rew = static_cast<double>(factor);
    r.multiplier = factor;
    return true;
}

// The multiplier-only pay: when no group is complete, the factor that the last
// group of the table leaves, if above 1, pays by itself. False, with `r`
// untouched, when it leaves none.
inline bool factorOnlyPay(const LineTables& t, const int* cells, LineOutcome& r) {
    int last = static_cast<int>(t.groupCount()) - 1;
    return payFactor(last < 0 ? 1 : matchedFactor(t, last, cells, t.reels()), r);
}

// A line read whole from its summary (see LineTables::summary), for
// TableEngine::yieldOf. It may yield when it completes a group or shows the
// rule's yield marks: `IfAny` on one of its cells, `IfAll` on all of them.
template <uint8_t IfAny, uint8_t IfAll>
struct SummaryLine {
    [[gnu::always_inline]] bool read(LineTables& t, int lineIndex, std::span<const int> grid, const GameModel& model) {
        return t.summary(lineIndex, grid, model, s);
    }
    bool mayYield() const { return s.first >= 0 || (s.any & IfAny) || (s.all & IfAll); }
    int group() const { return s.first; }

    LineTables::Summary s;
};

// What the multiplier engines (whose rule yields by kMarkFactor alone) need
// of a line: its lowest complete group, whether a multiplier is on it, and on
// demand its cells and the product of their factors. Read from the grid's
// pass where the tables fold, else from the line's summary.
class MultiplierLine {
public:
    // False when the line yields nothing for want of a fit (see summary()).
    [[gnu::always_inline]] bool read(LineTables& t, int lineIndex, std::span<const int> grid, const GameModel& model) {
        t_ = &t;
        line_ = lineIndex;
        uint64_t word;
        if (t.foldedWord(lineIndex, grid, model, word)) {
            folded_ = true;
            gathered_ = false;
            const uint64_t groups = word & ~LineTables::kYieldBit;
            group_ = groups ? __builtin_ctzll(groups) : -1;
            marked_ = (word & LineTables::kYieldBit) != 0;
            return true;
        }
        folded_ = false;
        if (!t.summary(lineIndex, grid, model, s_)) return false;
        group_ = s_.first;
        marked_ = (s_.any & LineTables::kMarkFactor) != 0;
        return true;
    }
    int group() const { return group_; }
    bool marked() const { return marked_; }
    bool mayYield() const { return group_ >= 0 || marked_; }
    // The product of the factors of all the line's cells.
    [[gnu::always_inline]] int64_t factor() const {
        if (!folded_) return t_->lineFactor(s_);
        return marked_ ? t_->foldedFactor(line_) : 1;
    }
    const int* cells() {
        if (folded_ && !gathered_) {
            t_->foldedCells(line_, s_.cells);
            gathered_ = true;
        }
        return s_.cells;
    }

private:
    const LineTables* t_ = nullptr;
    int line_ = 0;
    bool folded_ = false, gathered_ = false, marked_ = false;
    int group_ = -1;
    LineTables::Summary s_;
};

}  // namespace engine_support
