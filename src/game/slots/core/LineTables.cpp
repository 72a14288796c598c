#include "slots/core/LineTables.h"

#include <algorithm>
#include <utility>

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
    LineCells zeros;  // every slot set, so that a record may copy them whole
    std::fill_n(zeros.resize(LineCells::kCapacity), LineCells::kCapacity, 0);
    zeros.clear();
    lineNumbers_.assign(lines_.size(), zeros);
    for (size_t l = 0; l < lines_.size(); ++l)
        for (int idx : lines_[l]) lineNumbers_[l].push_back(idx + 1);

    masks_.assign(reels_ * kIds * words_, 0);
    for (size_t pos = 0; pos < reels_; ++pos)
        for (size_t id = 0; id < kIds; ++id)
            for (size_t g = 0; g < groups_.size(); ++g)
                if (rule.counts(groups_[g], substitute_[g] != 0, pos, static_cast<int>(id)))
                    masks_[(pos * kIds + id) * words_ + g / 64] |= 1ull << (g % 64);

    factors_.resize(kIds);
    for (size_t id = 0; id < kIds; ++id) factors_[id] = rule.factor(static_cast<int>(id));
    prepareSummaries();
    return true;
}

uint64_t LineTables::slowMask(size_t pos, int id, size_t w) const {
    uint64_t bits = 0;
    for (size_t g = w * 64; g < groups_.size() && g < (w + 1) * 64; ++g)
        if (rule_.counts(groups_[g], substitute_[g] != 0, pos, id)) bits |= 1ull << (g % 64);
    return bits;
}

int LineTables::slowFactor(int id) const { return rule_.factor(id); }

uint8_t LineTables::slowMarks(int id) const {
    uint8_t m = rule_.marks ? rule_.marks(id) : 0;
    if (rule_.factor(id) != 1) m |= kMarkFactor;
    return m;
}

void LineTables::prepareSummaries() {
    const size_t m = matched();
    eligible_.assign(words_, 0);
    substituteWords_.assign(words_, 0);
    required_.assign(words_ * (rule_.match == Match::InOrder ? kMaxReels + 1 : kPlanes), 0);
    size_t rowsMin = kMaxReels + 1, rowsMax = 0;
    for (size_t g = 0; g < groups_.size(); ++g) {
        const size_t k = groups_[g].rows.size(), w = g / 64;
        const uint64_t bit = 1ull << (g % 64);
        bool ok = !rule_.eligible || rule_.eligible(groups_[g], reels_);
        if (rule_.match == Match::Count) ok = ok && k >= 1 && k <= m;
        if (rule_.match == Match::InOrder) ok = ok && k >= 1 && k <= m;
        if (ok) eligible_[w] |= bit;
        if (substitute_[g]) substituteWords_[w] |= bit;
        if (!ok) continue;
        rowsMin = std::min(rowsMin, k);
        rowsMax = std::max(rowsMax, k);
        if (rule_.match == Match::Count) {
            for (size_t p = 0; p < kPlanes; ++p)
                if ((k >> p) & 1) required_[w * kPlanes + p] |= bit;
        } else if (rule_.match == Match::InOrder) {
            required_[w * (kMaxReels + 1) + k] |= bit;
        }
    }
    if (rowsMax == 0) rowsMin = 0;  // no eligible group
    rowsMin_ = rowsMin;
    rowsMax_ = rowsMax;
    countIsAll_ = rule_.match == Match::Count && rowsMin == m;
    inOrderIsAll_ = rule_.match == Match::InOrder && rowsMin == m;
    gridNeedsMarks_ = rule_.yieldIfAny || rule_.yieldIfAll || rule_.match == Match::InOrder;

    marks_.resize(kIds);
    for (size_t id = 0; id < kIds; ++id) marks_[id] = slowMarks(static_cast<int>(id));

    // InOrder: at position j a group's cursor is at most j and, to reach its
    // row count k within the m - j positions left, at least k - (m - j); one
    // past its k it is lost for good. So only cursors from
    // max(0, min k - (m - j)) to min(j, max k) can still change the outcome.
    for (size_t j = 0; j < m && j < kMaxReels; ++j) {
        const size_t left = m - j;
        cursorMin_[j] = static_cast<uint8_t>(rowsMin > left ? rowsMin - left : 0);
        cursorMax_[j] = static_cast<uint8_t>(std::min(j, rowsMax));
    }

    // Each (row, cell) that a line looks up is looked up once per grid.
    pairs_.clear();
    linePairs_.clear();
    pairPerLine_ = 0;
    const bool inOrder = rule_.match == Match::InOrder;
    if (words_ == 1 && m > 0 && reels_ <= kMaxReels && !(inOrder && rowsMax == 0)) {
        for (size_t j = 0; j < m; ++j) pairPerLine_ += inOrder ? cursorMax_[j] - cursorMin_[j] + 1 : 1;
        std::vector<int> index(m * gridSize_, -1);
        linePairs_.assign(lines_.size() * pairPerLine_, 0);
        for (size_t l = 0; l < lines_.size(); ++l) {
            if (!lineOk_[l]) continue;
            uint16_t* out = linePairs_.data() + l * pairPerLine_;
            for (size_t j = 0; j < m; ++j) {
                const size_t cell = static_cast<size_t>(flat_[l * reels_ + j]);
                const size_t hi = inOrder ? cursorMax_[j] : j, lo = inOrder ? cursorMin_[j] : j;
                for (size_t c = hi + 1; c-- > lo;) {
                    const size_t key = c * gridSize_ + cell;
                    if (index[key] < 0) {
                        index[key] = static_cast<int>(pairs_.size());
                        pairs_.push_back(
                            {static_cast<uint32_t>(c * kIds), static_cast<uint32_t>(c), static_cast<uint32_t>(cell)});
                    }
                    *out++ = static_cast<uint16_t>(index[key]);
                }
            }
        }
    }
    // When every cell is looked up at one row only, pair i is cell i, so that
    // the per-grid pass reads each cell once for its mask and its marks.
    cellPairs_ = false;
    if (pairs_.size() == gridSize_) {
        std::vector<Pair> byCell(gridSize_);
        std::vector<uint8_t> seen(gridSize_, 0);
        bool once = true;
        for (const Pair& p : pairs_) {
            once = once && !seen[p.cell];
            seen[p.cell] = 1;
            byCell[p.cell] = p;
        }
        if (once) {
            for (uint16_t& i : linePairs_) i = static_cast<uint16_t>(pairs_[i].cell);
            pairs_ = std::move(byCell);
            cellPairs_ = true;
        }
    }
    pairMask_.assign(pairs_.size(), 0);
    cellMarks_.assign(gridSize_, 0);
    cellPlain_.assign(gridSize_, ~0ull);
    lineComplete_.assign(lines_.size() * words_, 0);
    lineBad_.assign(lines_.size(), 0);
    for (size_t l = 0; l < lines_.size(); ++l) lineBad_[l] = !lineOk_[l];
    lineWords_ = (lines_.size() + 63) / 64;
    yield_.assign(lineWords_, 0);
    badBits_.assign(lineWords_, 0);
    goodLines_.assign(lineWords_, 0);
    cellLines_.assign(gridSize_ * lineWords_, 0);
    for (size_t l = 0; l < lines_.size(); ++l) {
        const uint64_t bit = 1ull << (l % 64);
        if (!lineOk_[l]) {
            badBits_[l / 64] |= bit;
            continue;
        }
        goodLines_[l / 64] |= bit;
        for (size_t j = 0; j < reels_; ++j)
            cellLines_[static_cast<size_t>(flat_[l * reels_ + j]) * lineWords_ + l / 64] |= bit;
    }
    lineCount_ = lines_.size();
    direct_ = words_ == 1 && groups_.size() < 64 && lineCount_ <= kQuietLines && !pairs_.empty() &&
              std::all_of(lineOk_.begin(), lineOk_.end(), [](uint8_t ok) { return ok != 0; });
    // The usual machine: every position matched, one word of groups and
    // every line fitting the grid. A line's yield by its marks then rides in
    // bit 63 of its cells' masks: for "any" a cell sets it when it lacks the
    // mark (the line's AND, flipped, tells whether one has it), for "all"
    // when it has it.
    const bool oneMark = !(rule_.yieldIfAny && rule_.yieldIfAll) && __builtin_popcount(rule_.yieldIfAll) <= 1;
    const bool marksOnMatched = rule_.leaveOut == 0 || (!rule_.yieldIfAny && !rule_.yieldIfAll);
    folded_ = direct_ && (rule_.match == Match::Every || countIsAll_) && marksOnMatched && oneMark;
    foldMasks_.clear();
    if (folded_) {
        foldMasks_.resize(reels_ * kIds);
        for (size_t pos = 0; pos < reels_; ++pos)
            for (size_t id = 0; id < kIds; ++id)
                foldMasks_[pos * kIds + id] = masks_[pos * kIds + id] | foldBit(marks_[id]);
        foldLimit_ = eligible_[0] | (rule_.yieldIfAny || rule_.yieldIfAll ? kYieldBit : 0);
        foldFlip_ = rule_.yieldIfAny ? kYieldBit : 0;
    }
    // Folded, with each position's pairs being the three cells of its own
    // reel: the pass indexes its pair masks by cell.
    reelAligned_ = folded_ && pairs_.size() == 3 * m;
    for (const Pair& p : pairs_) reelAligned_ = reelAligned_ && p.cell % reels_ == p.row;
    byStops_ = reelAligned_ || (rule_.match == Match::InOrder && words_ == 1 && rowsMax_ > 0 && !rule_.yieldIfAny &&
                                !rule_.yieldIfAll && m == reels_);
    if (reelAligned_ && !cellPairs_) {
        for (uint16_t& i : linePairs_) i = static_cast<uint16_t>(pairs_[i].cell);
        pairMask_.assign(gridSize_, 0);
    }
    gridShort_ = false;
    scratch_.assign(words_, 0);
    gridModel_ = nullptr;
    gridLen_ = 0;
    gridStamp_ = 0;
    gridData_ = nullptr;
    forgetGrid();
    std::fill(std::begin(quiet_.word), std::end(quiet_.word), ~0ull);
    wordsClear_ = false;
    wordsFromStops_ = false;
    for (StopTable& t : stopTables_) t.made = false;
    ready_[0] = ready_[1] = nullptr;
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
                    uint64_t carry = maskWord(j, cells[j], w);
                    for (size_t p = 0; p < kPlanes && carry; ++p) {
                        uint64_t t = plane[p] & carry;
                        plane[p] ^= carry;
                        carry = t;
                    }
                }
                uint64_t eq = eligible_[w];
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
                out[w] = done & (plain | substituteWords_[w]);
            }
            break;
    }
}

template <class LineMask>
inline void LineTables::completeLines(LineMask&& lineMask) {
    const size_t lines = lineCount_, step = pairPerLine_;
    const uint16_t* lp = linePairs_.data();
    if (direct_) {  // the line's word alone: quiet when 0
        uint64_t* out = quiet_.word;
        for (size_t l = 0; l < lines; ++l, lp += step) out[l] = lineMask(l, lp);
        return;
    }
    uint64_t* out = lineComplete_.data();
    for (size_t from = 0; from < lines; from += 64) {
        const size_t to = std::min(lines, from + 64);
        uint64_t bits = badBits_[from / 64];
        for (size_t l = from; l < to; ++l, lp += step) {
            // A line off the grid looks up pair 0 and is refused by its bad bit.
            const uint64_t acc = lineMask(l, lp);
            out[l] = acc;
            bits |= static_cast<uint64_t>(acc != 0) << (l - from);
        }
        yield_[from / 64] = bits;
    }
}

void LineTables::markYield(size_t w, uint64_t lines) {
    if (!direct_) {
        yield_[w] |= lines;
        return;
    }
    for (; lines; lines &= lines - 1) quiet_.word[w * 64 + static_cast<size_t>(__builtin_ctzll(lines))] |= kYieldBit;
}

void LineTables::yieldByMarks(uint8_t gridMarks) {
    const uint8_t ifAny = rule_.yieldIfAny & gridMarks, ifAll = rule_.yieldIfAll & gridMarks;
    if (!ifAny && !ifAll) return;
    const uint8_t* marks = cellMarks_.data();
    // Without branches on the marks: they fall at random.
    if (ifAny)
        for (size_t w = 0; w < lineWords_; ++w) {
            uint64_t lines = 0;
            for (size_t c = 0; c < gridSize_; ++c)
                lines |= cellLines_[c * lineWords_ + w] & -static_cast<uint64_t>((marks[c] & ifAny) != 0);
            markYield(w, lines);
        }
    // All of a line's cells share a mark of ifAll: no cell of it lacks that mark.
    for (uint8_t left = ifAll; left; left &= static_cast<uint8_t>(left - 1)) {
        const uint8_t bit = left & static_cast<uint8_t>(-left);
        for (size_t w = 0; w < lineWords_; ++w) {
            uint64_t lacking = 0;
            for (size_t c = 0; c < gridSize_; ++c)
                lacking |= cellLines_[c * lineWords_ + w] & -static_cast<uint64_t>((marks[c] & bit) == 0);
            markYield(w, goodLines_[w] & ~lacking);
        }
    }
}

// The per-grid pass takes one of three paths, chosen by prepareSummaries:
//   folded     the usual machine, engine types 1 to 6, 8, 9, 12 and 14 when
//              every group has a row per reel (as on the benchmark's): one
//              word of at most 63 groups, at most 256 lines, all on the grid,
//              every matched position counting, the yield marks folded into
//              the masks. A look-up per pair and an AND per position.
//   pairs      any other machine of up to 64 groups: type 19's in-order match,
//              type 5 with groups shorter than the line, a line off the grid,
//              64 groups, more lines, or yield marks that do not fold. Each
//              (row, cell) pair is looked up once, then each line is completed
//              from its pairs by the rule's match.
//   each line  more than 64 groups: each line's summary on its own.
void LineTables::summarizeGrid(std::span<const int> grid) {
    gridQuiet_ = false;
    wordsFromStops_ = false;  // every path below writes the words its own way
    gridShort_ = grid.size() < gridSize_;
    if (gridShort_) {
        wordsClear_ = false;
        // Let the summary refuse them.
        std::fill(yield_.begin(), yield_.end(), ~0ull);
        if (direct_) std::fill(quiet_.word, quiet_.word + lineCount_, ~0ull);
        return;
    }
    if (folded_) return summarizeFolded(grid.data());
    wordsClear_ = false;
    if (pairs_.empty()) return summarizeEachLine(grid);
    summarizePairs(grid.data());
}

void LineTables::summarizePairs(const int* g) { completeFromPairs(lookUpPairs(g)); }

inline uint8_t LineTables::lookUpPairs(const int* g) {
    // Locals: the byte stores could otherwise alias every member.
    const uint64_t* masks = masks_.data();
    const Pair* pr = pairs_.data();
    uint64_t* pm = pairMask_.data();
    uint8_t gridMarks = 0;
    if (cellPairs_) {  // pair c is cell c: one read of it for its mask and its marks
        const size_t cells = gridSize_;
        if (gridNeedsMarks_) {
            const uint8_t* idMarks = marks_.data();
            uint8_t* cm = cellMarks_.data();
            for (size_t c = 0; c < cells; ++c) {
                const int id = g[c];
                uint8_t mk;
                if (static_cast<unsigned>(id) < kIds) {
                    pm[c] = masks[pr[c].base + static_cast<size_t>(id)];
                    mk = idMarks[id];
                } else {
                    pm[c] = slowMask(pr[c].row, id, 0);
                    mk = slowMarks(id);
                }
                gridMarks |= cm[c] = mk;
            }
        } else {
            for (size_t c = 0; c < cells; ++c) {
                const int id = g[c];
                pm[c] = static_cast<unsigned>(id) < kIds ? masks[pr[c].base + static_cast<size_t>(id)]
                                                         : slowMask(pr[c].row, id, 0);
            }
        }
        return gridMarks;
    }
    if (gridNeedsMarks_) {
        const uint8_t* idMarks = marks_.data();
        uint8_t* cm = cellMarks_.data();
        for (size_t c = 0, cells = gridSize_; c < cells; ++c) {
            const int id = g[c];
            gridMarks |= cm[c] = static_cast<unsigned>(id) < kIds ? idMarks[id] : slowMarks(id);
        }
    }
    for (size_t p = 0, count = pairs_.size(); p < count; ++p) {
        const int id = g[pr[p].cell];
        pm[p] =
            static_cast<unsigned>(id) < kIds ? masks[pr[p].base + static_cast<size_t>(id)] : slowMask(pr[p].row, id, 0);
    }
    return gridMarks;
}

inline void LineTables::completeFromPairs(uint8_t gridMarks) {
    const uint64_t* pm = pairMask_.data();
    const size_t m = matched();
    const bool every = rule_.match == Match::Every || countIsAll_ || inOrderIsAll_;
    // InOrder with a row per position: complete are the groups with m rows.
    const uint64_t limit = inOrderIsAll_ ? eligible_[0] & required_[m] : eligible_[0];
    if (every && m == 5) {
        completeLines([&](size_t, const uint16_t* lp) {
            return limit & pm[lp[0]] & pm[lp[1]] & pm[lp[2]] & pm[lp[3]] & pm[lp[4]];
        });
    } else if (every && m == 3) {
        completeLines([&](size_t, const uint16_t* lp) { return limit & pm[lp[0]] & pm[lp[1]] & pm[lp[2]]; });
    } else if (every) {
        completeLines([&](size_t, const uint16_t* lp) {
            uint64_t acc = limit;
            for (size_t j = 0; j < m; ++j) acc &= pm[lp[j]];
            return acc;
        });
    } else if (rule_.match == Match::Count) {
        const uint64_t* required = required_.data();
        completeLines([&](size_t, const uint16_t* lp) {
            // A bit-sliced counter per group: plane p holds bit p of its count.
            uint64_t plane[kPlanes] = {};
            for (size_t j = 0; j < m; ++j) {
                uint64_t carry = pm[lp[j]];
                for (size_t p = 0; p < kPlanes && carry; ++p) {
                    const uint64_t t = plane[p] & carry;
                    plane[p] ^= carry;
                    carry = t;
                }
            }
            uint64_t eq = limit;
            for (size_t p = 0; p < kPlanes; ++p) eq &= ~(plane[p] ^ required[p]);
            return eq;
        });
    } else {
        completeInOrder(limit, gridMarks);
    }
    if (inOrderIsAll_ && (gridMarks & kMarkSubstitute)) onlySubstitutes();
    yieldByMarks(gridMarks);
}

inline void LineTables::completeInOrder(uint64_t limit, uint8_t gridMarks) {
    if (gridMarks & kMarkSubstitute)
        for (size_t c = 0; c < gridSize_; ++c) cellPlain_[c] = (cellMarks_[c] & kMarkSubstitute) ? 0 : ~0ull;
    else
        std::fill(cellPlain_.begin(), cellPlain_.end(), ~0ull);
    const uint64_t* pm = pairMask_.data();
    const size_t m = matched();
    const uint64_t* required = required_.data();
    const uint64_t substitutes = substituteWords_[0];
    const uint64_t* plainOf = cellPlain_.data();
    const size_t kLo = rowsMin_, kHi = rowsMax_;
    completeLines([&](size_t l, const uint16_t* lp) {
        // at[c]: the groups whose cursor stands at row c.
        uint64_t at[kMaxReels + 1] = {};
        at[0] = limit;
        uint64_t plain = 0;  // groups with a matched symbol that is no substitute
        const int* idx = flat_.data() + l * reels_;
        for (size_t j = 0; j < m; ++j) {
            uint64_t hit = 0;
            for (size_t c = cursorMax_[j] + 1; c-- > cursorMin_[j];) {
                const uint64_t moved = at[c] & pm[*lp++];
                at[c + 1] |= moved;
                at[c] &= ~moved;
                hit |= moved;
            }
            plain |= hit & plainOf[idx[j]];
        }
        uint64_t done = 0;
        for (size_t c = kLo; c <= kHi; ++c) done |= at[c] & required[c];
        return done & (plain | substitutes);
    });
}

void LineTables::onlySubstitutes() {
    // A line of substitutes alone completes only substitute groups.
    for (size_t w = 0; w < lineWords_; ++w) {
        uint64_t lacking = 0;
        for (size_t c = 0; c < gridSize_; ++c)
            if (!(cellMarks_[c] & kMarkSubstitute)) lacking |= cellLines_[c * lineWords_ + w];
        for (uint64_t only = goodLines_[w] & ~lacking; only; only &= only - 1) {
            const size_t l = w * 64 + static_cast<size_t>(__builtin_ctzll(only));
            if (direct_) {
                quiet_.word[l] &= substituteWords_[0];
                continue;
            }
            lineComplete_[l] &= substituteWords_[0];
            if (!lineComplete_[l]) yield_[w] &= ~(1ull << (l % 64));
            yield_[w] |= badBits_[w];
        }
    }
}

void LineTables::summarizeEachLine(std::span<const int> grid) {
    int cells[kMaxReels];
    std::copy(badBits_.begin(), badBits_.end(), yield_.begin());
    for (size_t l = 0; l < lineCount_; ++l) {
        if (!this->cells(static_cast<int>(l), grid, cells)) continue;
        uint8_t any = 0, all = 0;
        uint64_t* out = lineComplete_.data() + l * words_;
        summarize(cells, out, any, all);
        uint64_t done = 0;
        for (size_t w = 0; w < words_; ++w) done |= out[w];
        const bool may = done || (any & rule_.yieldIfAny) || (all & rule_.yieldIfAll);
        yield_[l / 64] |= static_cast<uint64_t>(may) << (l % 64);
    }
}

namespace {
// The AND of a line's M pair masks (written out: -O2 keeps small loops).
template <size_t M>
uint64_t andOf(const uint64_t* pm, const uint16_t* lp) {
    if constexpr (M == 3) return pm[lp[0]] & pm[lp[1]] & pm[lp[2]];
    if constexpr (M == 4) return pm[lp[0]] & pm[lp[1]] & pm[lp[2]] & pm[lp[3]];
    if constexpr (M == 5) return pm[lp[0]] & pm[lp[1]] & pm[lp[2]] & pm[lp[3]] & pm[lp[4]];
}
// Each line's word: the AND of its positions' pair masks, flipped.
template <size_t M>
void foldLines(const uint64_t* pm, const uint16_t* lp, size_t lines, size_t m, uint64_t limit, uint64_t flip,
               uint64_t* out) {
    if constexpr (M != 0) {
        for (size_t l = 0; l < lines; ++l, lp += M) out[l] = (limit & andOf<M>(pm, lp)) ^ flip;
    } else {
        for (size_t l = 0; l < lines; ++l, lp += m) {
            uint64_t acc = limit;
            for (size_t j = 0; j < m; ++j) acc &= pm[lp[j]];
            out[l] = acc ^ flip;
        }
    }
}
// The reel-aligned look-up of M reels written out, when every cell's id is
// below Ids: each reel's three masks into pm (rows n apart), the AND over the
// reels of their OR into some and of their AND into every.
template <size_t M, size_t Ids>
[[gnu::always_inline]] inline void foldAligned(const uint64_t* fm, const int* g, size_t n, uint64_t* pm, uint64_t& some,
                                               uint64_t& every) {
    const int *g1 = g + n, *g2 = g + 2 * n;
    uint64_t *p1 = pm + n, *p2 = pm + 2 * n;
    [&]<size_t... J>(std::index_sequence<J...>) {
        (
            [&] {
                const uint64_t* col = fm + J * Ids;
                const uint64_t x = col[g[J]], y = col[g1[J]], z = col[g2[J]];
                pm[J] = x;
                p1[J] = y;
                p2[J] = z;
                some &= x | y | z;
                every &= x & y & z;
            }(),
            ...);
    }
    (std::make_index_sequence<M>{});
}
}  // namespace

void LineTables::summarizeFolded(const int* g) {
    // Locals: the stores could otherwise alias every member.
    const uint64_t* fm = foldMasks_.data();
    const Pair* pr = pairs_.data();
    uint64_t* pm = pairMask_.data();
    const size_t lines = lineCount_, m = matched();
    if (reelAligned_) {
        // Position j's cells are reel j's three: a group can complete on some
        // line only if each position has a cell for it, and a line can yield
        // by a mark only if some cell (any) or each position (all) has it.
        // Most grids show neither, and then every line is quiet.
        const size_t n = reels_;
        uint64_t some = foldLimit_, every = ~0ull;
        unsigned ids = 0;
        if (m == 5) {  // the usual machine: all fifteen ids tested at once
#pragma GCC unroll 16
            for (size_t c = 0; c < 5; ++c)
                ids |=
                    static_cast<unsigned>(g[c]) | static_cast<unsigned>(g[n + c]) | static_cast<unsigned>(g[2 * n + c]);
        }
        if (m == 5 && ids < kIds) {
            foldAligned<5, kIds>(fm, g, n, pm, some, every);
        } else {
            for (size_t j = 0; j < m; ++j) {
                const uint64_t* col = fm + j * kIds;
                const int a = g[j], b = g[n + j], c = g[2 * n + j];
                if ((static_cast<unsigned>(a) | static_cast<unsigned>(b) | static_cast<unsigned>(c)) < kIds) {
                    pm[j] = col[a];
                    pm[n + j] = col[b];
                    pm[2 * n + j] = col[c];
                } else {
                    pm[j] = static_cast<unsigned>(a) < kIds ? col[a] : slowFolded(j, a);
                    pm[n + j] = static_cast<unsigned>(b) < kIds ? col[b] : slowFolded(j, b);
                    pm[2 * n + j] = static_cast<unsigned>(c) < kIds ? col[c] : slowFolded(j, c);
                }
                some &= pm[j] | pm[n + j] | pm[2 * n + j];
                every &= pm[j] & pm[n + j] & pm[2 * n + j];
            }
        }
        // With "any" marks bit 63 says a cell lacks the mark (see folded_).
        const uint64_t may = foldFlip_ ? (some & ~kYieldBit) | (~every & kYieldBit) : some;
        if (!may) {
            // Quiet grids mostly follow one another: their words are cleared once.
            if (!wordsClear_) std::fill(quiet_.word, quiet_.word + lines, 0);
            wordsClear_ = true;
            gridQuiet_ = true;
            return;
        }
    } else if (cellPairs_) {  // pair c is cell c
        for (size_t c = 0, count = pairs_.size(); c < count; ++c) {
            const int id = g[c];
            pm[c] =
                static_cast<unsigned>(id) < kIds ? fm[pr[c].base + static_cast<size_t>(id)] : slowFolded(pr[c].row, id);
        }
    } else {
        for (size_t p = 0, count = pairs_.size(); p < count; ++p) {
            const int id = g[pr[p].cell];
            pm[p] =
                static_cast<unsigned>(id) < kIds ? fm[pr[p].base + static_cast<size_t>(id)] : slowFolded(pr[p].row, id);
        }
    }
    const uint16_t* lp = linePairs_.data();
    wordsClear_ = false;
    switch (m) {
        case 3: return foldLines<3>(pm, lp, lines, m, foldLimit_, foldFlip_, quiet_.word);
        case 4: return foldLines<4>(pm, lp, lines, m, foldLimit_, foldFlip_, quiet_.word);
        case 5: return foldLines<5>(pm, lp, lines, m, foldLimit_, foldFlip_, quiet_.word);
        default: return foldLines<0>(pm, lp, lines, m, foldLimit_, foldFlip_, quiet_.word);
    }
}

void LineTables::makeStopTable(StopTable& t, bool freeGame) {
    t.made = true;
    t.words.clear();
    t.cells.clear();
    t.rowOr.clear();
    t.lines.clear();
    t.lineWords = false;
    t.inOrder = false;
    const std::vector<HallModel::SpinStrip>& strips = hall_->spinTables(freeGame).strips;
    const size_t m = matched(), n = reels_;
    t.matched = m;
    size_t entries = n;
    for (size_t j = 0; j < n && j < strips.size(); ++j) entries += strips[j].cells ? strips[j].stops : 0;
    t.usable = byStops_ && strips.size() == n && n <= kMaxReels && entries < (1u << 26);
    if (!t.usable) return;
    static constexpr int kEmpty[3] = {};
    // A stop's three cells: the wrapped strip holds them in a row; off it, empty.
    auto cellsOf = [&](size_t j, size_t s) { return s < t.reel[j].stops ? strips[j].cells + s : kEmpty; };
    size_t next = 0;
    for (size_t j = 0; j < n; ++j) {
        t.reel[j] = {static_cast<uint32_t>(next), static_cast<uint32_t>(strips[j].cells ? strips[j].stops : 0)};
        next += t.reel[j].stops + 1;
    }
    t.cells.assign(next * 3, 0);
    for (size_t j = 0; j < n; ++j)
        for (size_t s = 0; s <= t.reel[j].stops; ++s) {
            const int* c = cellsOf(j, s);
            std::copy(c, c + 3, t.cells.begin() + static_cast<std::ptrdiff_t>((t.reel[j].offset + s) * 3));
        }
    if (!reelAligned_) {
        // InOrder: each entry's OR of its cells' masks against each row.
        const size_t rows = rowsMax_;
        t.inOrder = true;
        t.rowOr.assign(next * m, 0);
        for (size_t j = 0; j < m; ++j)
            for (size_t s = 0; s <= t.reel[j].stops; ++s) {
                const int* c = cellsOf(j, s);
                for (size_t r = 0; r < rows && r < m; ++r)
                    t.rowOr[(t.reel[j].offset + s) * m + r] =
                        maskWord(r, c[0], 0) | maskWord(r, c[1], 0) | maskWord(r, c[2], 0);
            }
        ready_[freeGame ? 1 : 0] = &t;
        return;
    }
    t.words.assign(next, 0);
    const uint64_t flip = foldFlip_;
    for (size_t j = 0; j < m; ++j)
        for (size_t s = 0; s <= t.reel[j].stops; ++s) {
            const int* c = cellsOf(j, s);
            const size_t e = t.reel[j].offset + s;
            const uint64_t* col = foldMasks_.data() + j * kIds;
            auto mask = [&](int id) { return static_cast<unsigned>(id) < kIds ? col[id] : slowFolded(j, id); };
            const uint64_t x = mask(c[0]), y = mask(c[1]), z = mask(c[2]);
            const uint64_t some = (x | y | z) & foldLimit_;
            t.words[e] = flip ? (some & ~kYieldBit) | (x & y & z & kYieldBit) : some;
        }
    t.lineWords = lineCount_ <= 32;
    if (!t.lineWords) return;
    size_t slots = 0;
    for (uint64_t b = foldLimit_; b; b &= b - 1) t.at[__builtin_ctzll(b)] = static_cast<uint32_t>(next * slots++);
    t.allLines = lineCount_ == 32 ? ~0u : (1u << lineCount_) - 1;
    t.lines.assign(next * slots, 0);
    for (size_t j = 0; j < m; ++j) {
        const uint64_t* col = foldMasks_.data() + j * kIds;
        auto mask = [&](int id) { return static_cast<unsigned>(id) < kIds ? col[id] : slowFolded(j, id); };
        for (size_t s = 0; s <= t.reel[j].stops; ++s) {
            const int* c = cellsOf(j, s);
            const uint64_t row[3] = {mask(c[0]), mask(c[1]), mask(c[2])};
            const size_t e = t.reel[j].offset + s;
            for (size_t l = 0; l < lineCount_; ++l) {
                const uint64_t cell = row[static_cast<size_t>(flat_[l * n + j]) / n];  // the line's row there
                for (uint64_t b = foldLimit_; b; b &= b - 1) {
                    const int bit = __builtin_ctzll(b);
                    if ((cell >> bit) & 1) t.lines[t.at[bit] + e] |= 1u << l;
                }
            }
        }
    }
    ready_[freeGame ? 1 : 0] = &t;
}

LineTables::FromStops LineTables::otherFromStops(bool freeGame, const std::vector<int>& stops) {
    StopTable& t = stopTables_[freeGame ? 1 : 0];
    if (!byStops_) return FromStops::NotAtHand;
    if (!t.made) makeStopTable(t, freeGame);
    if (!t.usable || stops.size() < reels_) return FromStops::NotAtHand;
    if (!reelAligned_) return inOrderFromStops(t, stops.data());
    uint32_t e[kMaxReels];
    uint64_t acc = ~0ull;
    for (size_t j = 0; j < t.matched; ++j) {
        e[j] = t.reel[j].offset + std::min(static_cast<uint32_t>(stops[j]), t.reel[j].stops);
        acc &= t.words[e[j]];
    }
    if (acc == foldFlip_) return FromStops::Quiet;
    return FromStops::NotAtHand;  // more than 32 lines, or their first stops: the grid's pass
}

namespace {
// InOrder: the groups found in order over M reels, a cell of any row standing
// for each reel; each entry of `rowOr` holds M row masks. reach[c] holds the
// groups whose first c rows are found so far.
template <size_t M, class Reel>
uint64_t reachInOrder(const uint64_t* rowOr, const Reel* rl, const int* stops, uint64_t start,
                      const uint64_t* required) {
    const uint64_t* o[M];
#pragma GCC unroll 16
    for (size_t j = 0; j < M; ++j)
        o[j] = rowOr + (rl[j].offset + std::min(static_cast<uint32_t>(stops[j]), rl[j].stops)) * M;
    uint64_t reach[M + 1] = {start};
#pragma GCC unroll 16
    for (size_t j = 0; j < M; ++j)
#pragma GCC unroll 16
        for (size_t i = 0; i <= j; ++i) reach[j - i + 1] |= reach[j - i] & o[j][j - i];  // the highest row first
    uint64_t done = 0;
#pragma GCC unroll 16
    for (size_t k = 1; k <= M; ++k) done |= reach[k] & required[k];
    return done;
}
}  // namespace

LineTables::FromStops LineTables::inOrderFromStops(const StopTable& t, const int* stops) const {
    // An over-estimate of every line's cursors, since a line may skip a
    // reel: a group not found so is found on no line.
    const size_t m = t.matched;
    uint64_t done = 0;
    if (m == 5) {  // the usual machine, written out
        done = reachInOrder<5>(t.rowOr.data(), t.reel, stops, eligible_[0], required_.data());
    } else {
        uint64_t reach[kMaxReels + 1] = {};
        reach[0] = eligible_[0];
        for (size_t j = 0; j < m; ++j) {
            const StopTable::Reel& rl = t.reel[j];
            const uint64_t* o = t.rowOr.data() + (rl.offset + std::min(static_cast<uint32_t>(stops[j]), rl.stops)) * m;
            for (size_t c = j + 1; c-- > 0;) reach[c + 1] |= reach[c] & o[c];
        }
        for (size_t k = 1; k <= m; ++k) done |= reach[k] & required_[k];
    }
    return done ? FromStops::NotAtHand : FromStops::Quiet;
}

uint64_t LineTables::inOrderMayYield(const StopTable& t, const int* stops, size_t n) const {
    uint64_t live = 0;
    if (t.matched == 5) {  // the usual machine, written out
        for (size_t i = 0; i < n; ++i, stops += 5)
            live |= static_cast<uint64_t>(
                        reachInOrder<5>(t.rowOr.data(), t.reel, stops, eligible_[0], required_.data()) != 0)
                    << i;
        return live;
    }
    for (size_t i = 0; i < n; ++i, stops += 5)
        live |= static_cast<uint64_t>(inOrderFromStops(t, stops) != FromStops::Quiet) << i;
    return live;
}

bool LineTables::stopWords(const StopTable& t, const uint32_t* e, uint64_t acc, const GameModel& model) {
    const size_t m = t.matched;
    const uint32_t* lines = t.lines.data();
    // Each line's word, (foldLimit_ & the AND of its cells' masks) ^ foldFlip_,
    // by the bits that some line can still have.
    uint64_t* word = quiet_.word;
    if (wordsFromStops_)
        for (uint32_t l = stopLines_; l; l &= l - 1) word[__builtin_ctz(l)] = 0;
    else if (!wordsClear_)
        std::fill(word, word + lineCount_, 0);
    auto linesOf = [&](int bit) {
        const uint32_t* at = lines + t.at[bit];
        if (m == 5) return at[e[0]] & at[e[1]] & at[e[2]] & at[e[3]] & at[e[4]];
        uint32_t on = ~0u;
        for (size_t j = 0; j < m; ++j) on &= at[e[j]];
        return on;
    };
    uint32_t live = 0;
    for (uint64_t g = acc & ~kYieldBit; g; g &= g - 1) {
        const int bit = __builtin_ctzll(g);
        const uint32_t on = linesOf(bit);
        live |= on;
        for (uint32_t l = on; l; l &= l - 1) word[__builtin_ctz(l)] |= 1ull << bit;
    }
    if ((acc ^ foldFlip_) & kYieldBit) {
        uint32_t on = linesOf(63);
        if (foldFlip_) on = ~on & t.allLines;
        live |= on;
        for (; on; on &= on - 1) word[__builtin_ctz(on)] |= kYieldBit;
    }
    stopLines_ = live;
    wordsFromStops_ = true;
    wordsClear_ = false;
    if (!live) {
        // No line can yield after all, and no grid is made; the words no
        // longer fit the grid the record held.
        forgetGrid();
        gridModel_ = nullptr;
        return false;
    }
    // The grid of the stops, into the tables' own (the model's is not made).
    writeStopGrid(t, e);
    gridQuiet_ = false;
    gridShort_ = false;
    markCurrent(stopGrid(), model);
    return true;
}

void LineTables::writeStopGrid(const StopTable& t, const uint32_t* e) {
    const size_t n = reels_, m = t.matched;
    const int* cells = t.cells.data();
    int* g = stopGrid_;
    if (n == 5 && m == 5) {  // the usual machine, written out
#pragma GCC unroll 5
        for (size_t j = 0; j < 5; ++j) {
            const int* c = cells + e[j] * 3;
            g[j] = c[0];
            g[5 + j] = c[1];
            g[10 + j] = c[2];
        }
        return;
    }
    const std::vector<int>& stops = hall_->currentSpinResult_1_line;
    for (size_t j = 0; j < n; ++j) {
        const uint32_t at =
            j < m ? e[j] : t.reel[j].offset + std::min(static_cast<uint32_t>(stops[j]), t.reel[j].stops);
        const int* c = cells + at * 3;
        g[j] = c[0];
        g[n + j] = c[1];
        g[2 * n + j] = c[2];
    }
}

void LineTables::workInOrderStops(const HallModel& hall, const GameModel& model) {
    const StopTable& t = *ready_[hall.isFreeGame ? 1 : 0];
    const std::vector<int>& stops = hall.currentSpinResult_1_line;
    uint32_t e[kMaxReels];
    for (size_t j = 0; j < t.matched; ++j)
        e[j] = t.reel[j].offset + std::min(static_cast<uint32_t>(stops[j]), t.reel[j].stops);
    writeStopGrid(t, e);
    // As refresh() works out the model's grid.
    const std::span<const int> grid = stopGrid();
    summarizeGrid(grid);
    if (!direct_)
        for (size_t l = 0, n = std::min<size_t>(lineCount_, kQuietLines); l < n; ++l)
            quiet_.word[l] = ((yield_[l / 64] >> (l % 64)) & 1) ? ~0ull : 0;
    markCurrent(grid, model);
}

uint64_t LineTables::slowFolded(size_t pos, int id) const { return slowMask(pos, id, 0) | foldBit(slowMarks(id)); }

bool LineTables::refresh(std::span<const int> grid, const GameModel& model) {
    const std::vector<int>& buffer = model.gridBuffer();
    if (grid.data() != buffer.data() || grid.size() != buffer.size() || !grid.data()) return false;
    summarizeGrid(grid);
    if (!direct_)
        for (size_t l = 0, n = std::min<size_t>(lineCount_, kQuietLines); l < n; ++l)
            quiet_.word[l] = ((yield_[l / 64] >> (l % 64)) & 1) ? ~0ull : 0;
    markCurrent(grid, model);
    return true;
}

void LineTables::markCurrent(std::span<const int> grid, const GameModel& model) {
    gridModel_ = &model;
    gridStamp_ = model.gridStamp();
    gridData_ = grid.data();
    gridLen_ = grid.size();
    if (hall_ == owner_) {
        quiet_.stamp = gridStamp_;
        quiet_.data = gridData_;
    } else {
        forgetGrid();
    }
}

bool LineTables::summarySlow(int lineIndex, std::span<const int> grid, const GameModel& model, Summary& out) {
    if (refresh(grid, model)) return summary(lineIndex, grid, model, out);
    if (!this->cells(lineIndex, grid, out.cells)) return false;
    summarize(out.cells, scratch_.data(), out.any, out.all);
    out.first = firstIn(scratch_.data());
    out.factor = 1;
    for (size_t j = 0; j < reels_; ++j) out.factor *= factor(out.cells[j]);
    return true;
}
