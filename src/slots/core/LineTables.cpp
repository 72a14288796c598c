/*
 * Turns a hall's lines and pay groups into bit tables, then uses them to find which groups each
 * line completes. rebuild makes the tables for one hall and rule, with one bit per group, and
 * prepareSummaries derives what the grid pass needs. When a line is asked about, refresh
 * summarizes the model's whole grid at once and remembers which grid that was; a different grid is
 * summarized line by line. The yield bits mark lines worth a full check, and refused lines keep
 * theirs set so that the full check can turn them down.
 */
#include "slots/core/LineTables.h"

#include <algorithm>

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
    // Rounds up to whole 64-bit words: 64 groups need one word, 65 need two.
    words_ = (groups_.size() + 63) / 64;

    lines_ = hall->lines();
    lineOk_.assign(lines_.size(), 1);
    for (size_t l = 0; l < lines_.size(); ++l) {
        // A line must have one cell per reel, and the limit on reels protects the fixed arrays of
        // kMaxReels cells used below. A line that fails stays in the list, so the numbers of the
        // others do not shift.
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

    // The words for one position and id lie side by side. Group 70 is bit 6 of word 1 there, and a
    // set bit means that this id at this position counts for the group.
    masks_.assign(reels_ * kIds * words_, 0);
    for (size_t pos = 0; pos < reels_; ++pos)
        for (size_t id = 0; id < kIds; ++id)
            for (size_t g = 0; g < groups_.size(); ++g)
                if (rule.counts(groups_[g], substitute_[g] != 0, pos, static_cast<int>(id)))
                    masks_[(pos * kIds + id) * words_ + g / 64] |= 1ull << (g % 64);

    factors_.resize(kIds);
    for (size_t id = 0; id < kIds; ++id) factors_[id] = rule.factor(static_cast<int>(id));
    // Has to come last, since it reads the groups, line cells and factors set above.
    prepareSummaries();
    return true;
}

// Asks the rule directly for one word of groups. It serves ids outside the table of kIds entries
// and must agree with the bits rebuild stores.
uint64_t LineTables::slowMask(size_t pos, int id, size_t w) const {
    uint64_t bits = 0;
    for (size_t g = w * 64; g < groups_.size() && g < (w + 1) * 64; ++g)
        if (rule_.counts(groups_[g], substitute_[g] != 0, pos, id)) bits |= 1ull << (g % 64);
    return bits;
}

uint8_t LineTables::slowMarks(int id) const {
    uint8_t m = rule_.marks ? rule_.marks(id) : 0;
    // Any factor other than 1 sets the mark, so the rule's own marks need not repeat it.
    if (rule_.factor(id) != 1) m |= kMarkFactor;
    return m;
}

// Works out per-group requirements and clears the per-grid results. It relies on the sizes and the
// line checks that rebuild has just set.
void LineTables::prepareSummaries() {
    const size_t m = matched();
    eligible_.assign(words_, 0);
    substituteWords_.assign(words_, 0);
    required_.assign(words_ * (rule_.match == Match::InOrder ? kMaxReels + 1 : kPlanes), 0);
    for (size_t g = 0; g < groups_.size(); ++g) {
        const size_t k = groups_[g].rows.size(), w = g / 64;
        const uint64_t bit = 1ull << (g % 64);
        bool ok = !rule_.eligible || rule_.eligible(groups_[g], reels_);
        if (rule_.match == Match::Count) ok = ok && k >= 1 && k <= m;
        if (rule_.match == Match::InOrder) ok = ok && k >= 1 && k <= m;
        if (ok) eligible_[w] |= bit;
        if (substitute_[g]) substituteWords_[w] |= bit;
        if (!ok) continue;
        // The wanted count is stored in binary across the planes: a group of 5 rows sets its bit
        // in planes 0 and 2.
        if (rule_.match == Match::Count) {
            for (size_t p = 0; p < kPlanes; ++p)
                if ((k >> p) & 1) required_[w * kPlanes + p] |= bit;
        } else if (rule_.match == Match::InOrder) {
            required_[w * (kMaxReels + 1) + k] |= bit;
        }
    }

    marks_.resize(kIds);
    for (size_t id = 0; id < kIds; ++id) marks_[id] = slowMarks(static_cast<int>(id));

    // Each (position, cell) that a line counts is looked up once per grid.
    pairs_.clear();
    linePairs_.clear();
    // The shortcut needs a rule that matches all positions and at most 64 groups, so that one word
    // holds a line's result.
    if (rule_.match == Match::Every && words_ == 1) {
        std::vector<int> index(m * gridSize_, -1);
        // Refused lines keep index 0, which lets the grid loops run over them without a test. What
        // they compute there has no meaning, and their bad bit decides.
        linePairs_.assign(lines_.size() * m, 0);
        for (size_t l = 0; l < lines_.size(); ++l) {
            if (!lineOk_[l]) continue;
            for (size_t j = 0; j < m; ++j) {
                size_t key = j * gridSize_ + static_cast<size_t>(flat_[l * reels_ + j]);
                // Lines that share a cell at the same position share one pair, so its mask is
                // fetched once however many lines cross it.
                if (index[key] < 0) {
                    index[key] = static_cast<int>(pairs_.size());
                    pairs_.push_back({j * kIds, j, static_cast<size_t>(flat_[l * reels_ + j])});
                }
                linePairs_[l * m + j] = static_cast<uint32_t>(index[key]);
            }
        }
    }
    pairMask_.assign(pairs_.size(), 0);
    cellMarks_.assign(gridSize_, 0);
    lineComplete_.assign(lines_.size() * words_, 0);
    lineAny_.assign(lines_.size(), 0);
    lineAll_.assign(lines_.size(), 0);
    lineBad_.assign(lines_.size(), 0);
    for (size_t l = 0; l < lines_.size(); ++l) lineBad_[l] = !lineOk_[l];
    yield_.assign((lines_.size() + 63) / 64, 0);
    badBits_.assign(yield_.size(), 0);
    for (size_t l = 0; l < lines_.size(); ++l)
        if (!lineOk_[l]) badBits_[l / 64] |= 1ull << (l % 64);
    lineCount_ = lines_.size();
    gridShort_ = false;
    scratch_.assign(words_, 0);
    // Forgetting the grid forces a fresh summary, as results from the old tables do not fit the
    // new ones.
    gridModel_ = nullptr;
    gridData_ = nullptr;
    gridLen_ = 0;
}

void LineTables::summarize(const int* cells, uint64_t* out, uint8_t& any, uint8_t& all) const {
    const size_t n = reels_, m = matched();
    uint8_t a = 0, b = 0xff;
    for (size_t j = 0; j < n; ++j) {
        uint8_t mk = marks(cells[j]);
        a |= mk;
        b &= mk;
    }
    any = a;
    // Without reels b would still be 0xff and claim that all marks are present.
    all = n ? b : 0;
    switch (rule_.match) {
        case Match::Every:
            for (size_t w = 0; w < words_; ++w) {
                uint64_t acc = eligible_[w];
                for (size_t j = 0; j < m; ++j) acc &= maskWord(j, cells[j], w);
                out[w] = acc;
            }
            break;
        case Match::Count:
            // A bit-sliced counter per group: plane p holds bit p of its count.
            for (size_t w = 0; w < words_; ++w) {
                uint64_t plane[kPlanes] = {};
                for (size_t j = 0; j < m; ++j) {
                    // Adds one to the counters of all matching groups at once. A group with count
                    // 1 has plane 0 set; its next match clears that and carries into plane 1,
                    // giving 2.
                    uint64_t carry = maskWord(j, cells[j], w);
                    for (size_t p = 0; p < kPlanes && carry; ++p) {
                        uint64_t t = plane[p] & carry;
                        plane[p] ^= carry;
                        carry = t;
                    }
                }
                uint64_t eq = eligible_[w];
                // The exclusive or shows where count and requirement differ, so a group survives
                // only if all planes agree.
                for (size_t p = 0; p < kPlanes; ++p) eq &= ~(plane[p] ^ required_[w * kPlanes + p]);
                out[w] = eq;
            }
            break;
        case Match::InOrder:
            // at[c]: the groups whose cursor stands at row c.
            for (size_t w = 0; w < words_; ++w) {
                uint64_t at[kMaxReels + 1] = {};
                at[0] = eligible_[w];
                uint64_t plain = 0;  // groups with a matched symbol that is no substitute
                for (size_t j = 0; j < m; ++j) {
                    const int id = cells[j];
                    uint64_t hit = 0;
                    // Runs from the highest cursor down. Going upwards, a group just moved to row
                    // c + 1 would be met again and could use the same cell twice.
                    for (size_t c = j + 1; c-- > 0;) {
                        uint64_t moved = at[c] & maskWord(c, id, w);
                        at[c + 1] |= moved;
                        at[c] &= ~moved;
                        hit |= moved;
                    }
                    if (!(marks(id) & kMarkSubstitute)) plain |= hit;
                }
                uint64_t done = 0;
                for (size_t c = 1; c <= m; ++c) done |= at[c] & required_[w * (kMaxReels + 1) + c];
                // A group completed by substitutes alone is dropped, unless it is itself a
                // substitute group.
                out[w] = done & (plain | substituteWords_[w]);
            }
            break;
    }
}

void LineTables::summarizeGrid(std::span<const int> grid) {
    const size_t lines = lines_.size();
    gridShort_ = grid.size() < gridSize_;
    if (gridShort_) {
        // Bits for all lines are set, since a clear bit would pass for a checked line without a
        // win.
        std::fill(yield_.begin(), yield_.end(), ~0ull);  // let the summary refuse them
        return;
    }
    const int* g = grid.data();
    if (!pairs_.empty()) {
        const size_t m = matched();
        const uint64_t* masks = masks_.data();
        for (size_t p = 0; p < pairs_.size(); ++p) {
            const Pair& pr = pairs_[p];
            const int id = g[pr.cell];
            // The cast turns a negative id into a large number, so one comparison sends ids on
            // both sides of the table to slowMask.
            pairMask_[p] = static_cast<unsigned>(id) < kIds ? masks[pr.base + static_cast<size_t>(id)]
                                                            : slowMask(pr.pos, id, 0);
        }
        uint8_t gridMarks = 0;
        for (size_t c = 0; c < gridSize_; ++c) gridMarks |= cellMarks_[c] = marks(g[c]);
        const uint64_t limit = eligible_[0];
        const uint32_t* lp = linePairs_.data();
        const uint64_t* pm = pairMask_.data();
        uint64_t* out = lineComplete_.data();
        uint64_t* yield = yield_.data();
        std::copy(badBits_.begin(), badBits_.end(), yield_.begin());
        // Lines of 5 and 3 positions, the usual machines, with the loop unrolled.
        if (m == 5) {
            for (size_t l = 0; l < lines; ++l, lp += 5) {
                uint64_t acc = limit & pm[lp[0]] & pm[lp[1]] & pm[lp[2]] & pm[lp[3]] & pm[lp[4]];
                out[l] = acc;
                yield[l / 64] |= static_cast<uint64_t>(acc != 0) << (l % 64);
            }
        } else if (m == 3) {
            for (size_t l = 0; l < lines; ++l, lp += 3) {
                uint64_t acc = limit & pm[lp[0]] & pm[lp[1]] & pm[lp[2]];
                out[l] = acc;
                yield[l / 64] |= static_cast<uint64_t>(acc != 0) << (l % 64);
            }
        } else {
            for (size_t l = 0; l < lines; ++l, lp += m) {
                uint64_t acc = limit;
                for (size_t j = 0; j < m; ++j) acc &= pm[lp[j]];
                out[l] = acc;
                yield[l / 64] |= static_cast<uint64_t>(acc != 0) << (l % 64);
            }
        }
        gridMarks_ = gridMarks != 0;
        // lineAny_ and lineAll_ are not rewritten on this path, so they describe the current grid
        // only while gridMarks_ is true.
        if (!gridMarks_) return;  // the usual grid: no cell with a mark
        const uint8_t ifAny = rule_.yieldIfAny, ifAll = rule_.yieldIfAll;
        for (size_t l = 0; l < lines; ++l) {
            const int* idx = flat_.data() + l * reels_;
            uint8_t a = 0, b = 0xff;
            for (size_t j = 0; j < reels_; ++j) {
                uint8_t mk = cellMarks_[static_cast<size_t>(idx[j])];
                a |= mk;
                b &= mk;
            }
            if (!reels_) b = 0;
            lineAny_[l] = a;
            lineAll_[l] = b;
            // Added to the bits already set, because a line may yield through its marks without
            // completing a group.
            yield[l / 64] |= static_cast<uint64_t>((a & ifAny) || (b & ifAll)) << (l % 64);
        }
        return;
    }
    // General path for the other match kinds and for more than 64 groups; it summarizes lines
    // singly.
    int cells[kMaxReels];
    for (size_t l = 0; l < lines; ++l) {
        if (!this->cells(static_cast<int>(l), grid, cells)) continue;
        summarize(cells, lineComplete_.data() + l * words_, lineAny_[l], lineAll_[l]);
    }
    // Set without looking, since the marks of the summarized lines were just written.
    gridMarks_ = true;
    markYield();
}

// Rebuilds the bits from the stored line results, so it must run after the lines have been
// summarized.
void LineTables::markYield() {
    std::fill(yield_.begin(), yield_.end(), 0);
    const uint8_t ifAny = rule_.yieldIfAny, ifAll = rule_.yieldIfAll;
    for (size_t l = 0; l < lines_.size(); ++l) {
        uint64_t done = 0;
        for (size_t w = 0; w < words_; ++w) done |= lineComplete_[l * words_ + w];
        bool may = lineBad_[l] || done || (lineAny_[l] & ifAny) || (lineAll_[l] & ifAll);
        yield_[l / 64] |= static_cast<uint64_t>(may) << (l % 64);
    }
}

bool LineTables::refresh(std::span<const int> grid, const GameModel& model) {
    const std::vector<int>& buffer = model.gridBuffer();
    // Only the model's own buffer qualifies, because the stamp kept below comes from the model and
    // tells nothing about another array.
    if (grid.data() != buffer.data() || grid.size() != buffer.size() || !grid.data()) return false;
    summarizeGrid(grid);
    gridModel_ = &model;
    gridStamp_ = model.gridStamp();
    gridData_ = grid.data();
    gridLen_ = grid.size();
    return true;
}

bool LineTables::summarySlow(int lineIndex, std::span<const int> grid, const GameModel& model, Summary& out) {
    // After a refresh the remembered model, stamp, address and length fit this grid, so the
    // repeated call can use the stored results.
    if (refresh(grid, model)) return summary(lineIndex, grid, model, out);
    int cells[kMaxReels];
    if (!this->cells(lineIndex, grid, cells)) return false;
    summarize(cells, scratch_.data(), out.any, out.all);
    // Points into a shared buffer that the next line summarized on this path overwrites, so the
    // caller must use it before then.
    out.complete = scratch_.data();
    return true;
}
