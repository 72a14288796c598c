#pragma once
// A machine's lines and pay groups prepared for one engine type's matching rule,
// so that evaluating a line is a few table look-ups: for every line position
// and symbol id, a bit mask of the groups for which that cell counts there. The
// groups that a line completes are the AND of its cells' masks (or, by the
// rule, a count or an in-order walk over them); the lowest set bit is the paying
// group. Rebuilt only when the machine's tables change.
//
// On the game model's own grid buffer (or the grid of the stops the tables
// make for themselves, see stopGrid()) the lines' outcomes are worked out once
// per grid, for all lines together (see summary()), so that the check of a line
// that yields nothing is a handful of loads.

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "model/game/slots/GameModel.h"
#include "model/game/slots/HallModel.h"
#include "model/game/slots/SymbolGroup.h"
#include "slots/core/LineResult.h"
#include "slots/core/QuietLines.h"

class LineTables {
public:
    // How a group completes a line.
    enum class Match : uint8_t {
        Every,    // every position counts (those left out by `leaveOut` aside)
        Count,    // as many positions count as the group has rows
        InOrder,  // the rows are found in order along the line: at each position
                  // the group's next unmatched row is tried (its last row once
                  // past the end); the table's `pos` is that row cursor
    };
    // Cell marks: kMarkFactor is set for ids whose factor is not 1; the others
    // come from the rule's `marks`.
    static constexpr uint8_t kMarkFactor = 1;
    static constexpr uint8_t kMarkSubstitute = 2;  // stands in for ordinary symbols
    static constexpr uint8_t kMarkOwn = 4;         // first bit free for an engine

    struct Rule {
        // Whether a cell of `id` counts at line position `pos` for group `g`;
        // `substituteGroup` is the type's own test of the group (multiplier or
        // wild group), made once per group.
        bool (*counts)(const SymbolGroup& g, bool substituteGroup, size_t pos, int id);
        bool (*isSubstituteGroup)(const SymbolGroup& g);
        // A cell's factor, never below 1.
        int (*factor)(int id);
        // Marks of an id besides kMarkFactor; null: none.
        uint8_t (*marks)(int id) = nullptr;
        Match match = Match::Every;
        // Trailing positions that no group is matched on (a multiplier reel).
        size_t leaveOut = 0;
        // Groups that can complete a line of `reels` positions; null: all.
        bool (*eligible)(const SymbolGroup& g, size_t reels) = nullptr;
        // Marks by which a line that completes no group may still yield
        // something: one of its cells has one of `yieldIfAny`, or all of its
        // cells have one of `yieldIfAll`.
        uint8_t yieldIfAny = 0;
        uint8_t yieldIfAll = 0;
    };
    static constexpr int kMaxGroups = 512;
    static constexpr size_t kMaxReels = 16;

    // Prepares for `hall` unless already prepared for its current tables. One
    // LineTables serves one rule. False when there is no machine.
    bool prepare(const HallModel* hall, const Rule& rule) {
        if (hall && hall == hall_ && hall->tablesGeneration() == generation_) return true;
        return rebuild(hall, rule);
    }

    size_t reels() const { return reels_; }
    size_t lineCount() const { return lineCount_; }
    size_t groupCount() const { return groups_.size(); }
    const SymbolGroup& group(int i) const { return groups_[static_cast<size_t>(i)]; }
    bool substituteGroup(int i) const { return substitute_[static_cast<size_t>(i)] != 0; }
    const std::vector<int>& lineIndices(int lineIndex) const { return lines_[static_cast<size_t>(lineIndex)]; }
    // A line's cell numbers (cell index + 1), as its result lists them.
    const LineCells& lineNumbers(int lineIndex) const { return lineNumbers_[static_cast<size_t>(lineIndex)]; }

    // Gathers the cells of a line into `out` (room for reels() ints). False when
    // the line is unknown, not one cell per reel, or leaves the grid.
    bool cells(int lineIndex, std::span<const int> grid, int* out) const {
        if (lineIndex < 0 || static_cast<size_t>(lineIndex) >= lineOk_.size()) return false;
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

    // What a line shows on a grid: the lowest group it completes by the rule
    // (only eligible ones) and the OR and AND of its cells' marks.
    // Filled whole by summary() (left unset, it costs nothing to make).
    struct Summary {
        int first;       // the lowest complete group, or -1
        int64_t factor;  // the product of the cells' factors
        uint8_t any;
        uint8_t all;
        int cells[kMaxReels];  // the line's cells, reels() of them
    };
    size_t words() const { return words_; }
    // The summary of line `lineIndex` on `grid`. When `grid` is `model`'s grid
    // buffer it comes from the work done once for all lines of that grid; any
    // other grid is worked out for this line alone (valid until the next call).
    // False when the line is unknown, does not fit the grid or the grid is short.
    bool summary(int lineIndex, std::span<const int> grid, const GameModel& model, Summary& out) {
        if (lineIndex < 0 || static_cast<size_t>(lineIndex) >= lineCount_) return false;
        if (!current(grid, model)) return summarySlow(lineIndex, grid, model, out);
        size_t l = static_cast<size_t>(lineIndex);
        if (lineBad_[l] || gridShort_) return false;
        if (direct_) {
            const uint64_t groups = quiet_.word[l] & ~kYieldBit;
            out.first = groups ? __builtin_ctzll(groups) : -1;
        } else {
            out.first = firstIn(lineComplete_.data() + l * words_);
        }
        lineCellsAndMarks(l, out);
        return true;
    }
    // The product of the factors of a summary's cells (1 unless one has a factor).
    int64_t lineFactor(const Summary& s) const { return s.factor; }
    // On a grid already worked out for tables that fold (see folded_): line
    // `lineIndex`'s complete groups, with kYieldBit when it yields by its
    // marks. False when that is not at hand: then use summary().
    static constexpr uint64_t kYieldBit = 1ull << 63;
    bool foldedWord(int lineIndex, std::span<const int> grid, const GameModel& model, uint64_t& word) const {
        if (!folded_ || gridShort_ || !current(grid, model)) return false;
        const size_t l = static_cast<size_t>(static_cast<unsigned>(lineIndex));
        if (l >= lineCount_) return false;
        word = quiet_.word[l];
        return true;
    }
    // After foldedWord: the product of the factors of the line's cells.
    int64_t foldedFactor(int lineIndex) const {
        const size_t n = reels_;
        const int* idx = flat_.data() + static_cast<size_t>(lineIndex) * n;
        const int* grid = gridData_;
        if (n == 5) {  // the usual line: five table look-ups, multiplied as a tree
            const unsigned a = static_cast<unsigned>(grid[idx[0]]), b = static_cast<unsigned>(grid[idx[1]]),
                           c = static_cast<unsigned>(grid[idx[2]]), d = static_cast<unsigned>(grid[idx[3]]),
                           e = static_cast<unsigned>(grid[idx[4]]);
            static_assert((kIds & (kIds - 1)) == 0, "the OR below tests every id at once");
            if ((a | b | c | d | e) < kIds) {
                const int* fs = factors_.data();
                return static_cast<int64_t>(fs[a]) * fs[b] * (static_cast<int64_t>(fs[c]) * fs[d]) * fs[e];
            }
        }
        int64_t f = 1;
        for (size_t j = 0; j < n; ++j) f *= factor(grid[idx[j]]);
        return f;
    }
    // After foldedWord: the line's cells into out (room for reels()).
    void foldedCells(int lineIndex, int* out) const {
        const size_t n = reels_;
        const int* idx = flat_.data() + static_cast<size_t>(lineIndex) * n;
        for (size_t j = 0; j < n; ++j) out[j] = gridData_[idx[j]];
    }

    // The record of quiet lines that ICombinationEngine::checkLine reads. It
    // holds only grids of models on `owner`, whose table changes call
    // forgetGrid(); any other machine's grid is worked out all the same but
    // left out of it.
    const QuietLines& quietLines() const { return quiet_; }
    void setOwner(const HallModel* owner) {
        owner_ = owner;
        forgetGrid();
    }
    void forgetGrid() {
        quiet_.stamp = 0;
        quiet_.data = nullptr;
    }
    // True when the line surely yields nothing on `grid`, told from the work
    // on the model's grid buffer: it completes no group and shows none of the
    // rule's yield marks. False: look at its summary (also for any other grid).
    bool quiet(int lineIndex, std::span<const int> grid, const GameModel& model) {
        if (!current(grid, model) && !refresh(grid, model)) return false;
        size_t l = static_cast<size_t>(lineIndex);
        if (l >= lineCount_) return false;
        return direct_ ? quiet_.word[l] == 0 : !((yield_[l / 64] >> (l % 64)) & 1);
    }
    // After quiet() on the model's grid buffer: every line of it surely
    // yields nothing (told from its reels alone). False: ask line by line.
    bool gridQuiet() const { return gridQuiet_; }
    // The current stops of `hall` (the machine these tables are prepared
    // for), worked out from tables made once per strip: per stop, the OR of
    // its three cells' folded masks (with "any" marks, bit 63 the AND: no
    // cell has the mark), and per group the lines whose cell there counts
    // for it. Quiet: no line of their grid can yield. Worked: their lines'
    // words are written from the stops, as the grid's own pass would write
    // them, and their cells into a grid of the tables' own (stopGrid());
    // stopLines() are the lines whose word is not 0 (a bit each). The
    // model's grid is not made. NotAtHand (tables neither folded by reel nor
    // in order, strips not one per reel, too few stops, no result, more than
    // 32 lines; an in-order grid that may yield): make the grid and work it
    // out.
    enum class FromStops : uint8_t { Quiet, Worked, NotAtHand };
    bool preparedFor(const HallModel* hall) const {
        return hall && hall == hall_ && hall->tablesGeneration() == generation_;
    }
    [[gnu::always_inline]] FromStops fromStops(const HallModel& hall, const GameModel& model) {
        if (!hall.hasCurrentResult) return FromStops::NotAtHand;
        const std::vector<int>& stops = hall.currentSpinResult_1_line;
        const StopTable* t = ready_[hall.isFreeGame ? 1 : 0];
        if (!t || t->inOrder || stops.size() < reels_) return otherFromStops(hall.isFreeGame, stops);
        const StopTable::Reel* rl = t->reel;
        const uint64_t* words = t->words.data();
        const int* st = stops.data();
        uint32_t e[kMaxReels];  // each reel's entry
        uint64_t acc = ~0ull;
        // A negative stop, read unsigned, lies beyond the strip: empty cells.
        auto entry = [&](size_t j) __attribute__((always_inline)) {
            e[j] = rl[j].offset + std::min(static_cast<uint32_t>(st[j]), rl[j].stops);
            acc &= words[e[j]];
        };
        const size_t m = t->matched;
        if (m == 5) {  // the usual machine, written out
            entry(0), entry(1), entry(2), entry(3), entry(4);
        } else {
            for (size_t j = 0; j < m; ++j) entry(j);
        }
        // No group on every reel, and with "any" marks none on any cell.
        if (acc == foldFlip_) return FromStops::Quiet;
        return stopWords(*t, e, acc, model) ? FromStops::Worked : FromStops::Quiet;
    }
    // fromStops' test alone, where it is at hand (no call made): Quiet when
    // surely quiet; Live: not quiet, ask liveStops(); InOrder: ask
    // inOrderStopsQuiet(); Ask: ask fromStops.
    enum class StopsTest : uint8_t { Quiet, Live, InOrder, Ask };
    [[gnu::always_inline]] StopsTest quietStops(const HallModel& hall) {
        const StopTable* t = ready_[hall.isFreeGame ? 1 : 0];
        const std::vector<int>& stops = hall.currentSpinResult_1_line;
        if (!t || !hall.hasCurrentResult || stops.size() < reels_) return StopsTest::Ask;
        if (t->inOrder) return StopsTest::InOrder;
        const StopTable::Reel* rl = t->reel;
        const uint64_t* words = t->words.data();
        const int* st = stops.data();
        uint64_t acc = ~0ull;
        uint32_t* e = entries_;  // kept for liveStops
        // A negative stop, read unsigned, lies beyond the strip: empty cells.
        if (t->matched == 5) {  // the usual machine, written out
#pragma GCC unroll 5
            for (size_t j = 0; j < 5; ++j)
                acc &= words[e[j] = rl[j].offset + std::min(static_cast<uint32_t>(st[j]), rl[j].stops)];
        } else [[unlikely]] {
            for (size_t j = 0, m = t->matched; j < m; ++j)
                acc &= words[e[j] = rl[j].offset + std::min(static_cast<uint32_t>(st[j]), rl[j].stops)];
        }
        // No group on every reel, and with "any" marks none on any cell.
        if (acc == foldFlip_) return StopsTest::Quiet;
        acc_ = acc;
        return StopsTest::Live;
    }
    // quietStops (or, in order, inOrderStopsQuiet) over `n` (at most 64)
    // spins of five stops, spin i's at stops[5i..5i+4]: bit i where spin i is
    // not surely quiet. Every bit where the test is not at hand
    // (tellsQuietStops: a table for the play mode, five reels).
    bool tellsQuietStops(const HallModel& hall) const {
        const StopTable* t = ready_[hall.isFreeGame ? 1 : 0];
        return t && reels_ == 5 && (t->inOrder || t->matched == 5);
    }
    uint64_t mayYield(const HallModel& hall, const int* stops, size_t n) const {
        const uint64_t all = n >= 64 ? ~0ull : (1ull << n) - 1;
        const StopTable* t = ready_[hall.isFreeGame ? 1 : 0];
        if (!t || reels_ != 5) return all;
        uint64_t live = 0;
        if (t->inOrder) return inOrderMayYield(*t, stops, n);
        if (t->matched != 5) return all;
        // Each reel's entries from its own base: the stop, clamped, indexes them.
        const uint64_t* w[5];
        uint32_t last[5];
        for (size_t j = 0; j < 5; ++j) {
            w[j] = t->words.data() + t->reel[j].offset;
            last[j] = t->reel[j].stops;
        }
        const uint64_t flip = foldFlip_;
        for (size_t i = 0; i < n; ++i, stops += 5) {
            uint64_t acc = ~0ull;
#pragma GCC unroll 5
            for (size_t j = 0; j < 5; ++j) acc &= w[j][std::min(static_cast<uint32_t>(stops[j]), last[j])];
            live |= static_cast<uint64_t>(acc != flip) << i;
        }
        return live;
    }
    // After quietStops gave Live: fromStops' Worked or Quiet.
    FromStops liveStops(const HallModel& hall, const GameModel& model) {
        return stopWords(*ready_[hall.isFreeGame ? 1 : 0], entries_, acc_, model) ? FromStops::Worked
                                                                                  : FromStops::Quiet;
    }
    // After quietStops gave InOrder: whether the stops are surely quiet.
    bool inOrderStopsQuiet(const HallModel& hall) const {
        return inOrderFromStops(*ready_[hall.isFreeGame ? 1 : 0], hall.currentSpinResult_1_line.data()) ==
               FromStops::Quiet;
    }
    // After inOrderStopsQuiet gave false: the stops' grid made into the
    // tables' own (stopGrid()) and worked out, as the model's grid would be.
    void workInOrderStops(const HallModel& hall, const GameModel& model);
    std::span<const int> stopGrid() const { return {stopGrid_, gridSize_}; }
    uint32_t stopLines() const { return stopLines_; }
    // Whether the tables as last prepared may tell a grid from its stops.
    bool byStops() const { return byStops_; }
    // The lowest complete group of a summary, or -1.
    int firstOf(const Summary& s) const { return s.first; }
    // The marks of an id.
    uint8_t marks(int id) const {
        return static_cast<unsigned>(id) < kIds ? marks_[static_cast<size_t>(id)] : slowMarks(id);
    }

private:
    static constexpr size_t kIds = 1024;  // ids below this have table entries

    int firstIn(const uint64_t* words) const {
        for (size_t w = 0; w < words_; ++w)
            if (words[w]) return static_cast<int>(w * 64) + __builtin_ctzll(words[w]);
        return -1;
    }
    uint64_t wordLimit(size_t w) const {
        size_t left = groups_.size() - w * 64;
        return left >= 64 ? ~0ull : ((1ull << left) - 1);
    }
    uint64_t maskWord(size_t pos, int id, size_t w) const {
        if (static_cast<unsigned>(id) < kIds) return masks_[(pos * kIds + static_cast<size_t>(id)) * words_ + w];
        return slowMask(pos, id, w);
    }
    [[gnu::noinline, gnu::cold]] uint64_t slowMask(size_t pos, int id, size_t w) const;
    [[gnu::noinline, gnu::cold]] uint8_t slowMarks(int id) const;
    [[gnu::noinline, gnu::cold]] int slowFactor(int id) const;
    bool rebuild(const HallModel* hall, const Rule& rule);
    void prepareSummaries();
    // The summary words of one line's cells into `out`; its marks into any/all.
    void summarize(const int* cells, uint64_t* out, uint8_t& any, uint8_t& all) const;
    void summarizeGrid(std::span<const int> grid);
    void summarizeFolded(const int* grid);
    // The paths of summarizeGrid that are not folded: the pairs' masks (and
    // the cells' marks where needed), returning the OR of the grid's marks;
    // the lines from them, by the rule's match.
    // One call from summarizeGrid (which then stays small for the folded
    // path); the steps are inlined into it.
    void summarizePairs(const int* grid);
    [[gnu::always_inline]] uint8_t lookUpPairs(const int* grid);
    [[gnu::always_inline]] void completeFromPairs(uint8_t gridMarks);
    [[gnu::always_inline]] void completeInOrder(uint64_t limit, uint8_t gridMarks);
    // InOrder with a row per position: lines of substitutes alone.
    void onlySubstitutes();
    // More than one word of groups: each line on its own.
    void summarizeEachLine(std::span<const int> grid);
    [[gnu::noinline, gnu::cold]] uint64_t slowFolded(size_t pos, int id) const;
    // Bit 63 of a cell's folded mask for its marks (see folded_).
    uint64_t foldBit(uint8_t marks) const {
        if (rule_.yieldIfAny) return (marks & rule_.yieldIfAny) ? 0 : kYieldBit;
        if (rule_.yieldIfAll) return (marks & rule_.yieldIfAll) ? kYieldBit : 0;
        return 0;
    }
    // The per-grid work of the usual machine (up to 64 groups), line by line.
    template <class LineMask>
    [[gnu::always_inline]] void completeLines(LineMask&& lineMask);
    void yieldByMarks(uint8_t gridMarks);
    // Lines of word w (a bit each) that may yield by their marks.
    void markYield(size_t w, uint64_t lines);
    // A line's cells on the current grid, and the OR and AND of their marks.
    void lineCellsAndMarks(size_t l, Summary& out) const {
        // Locals: the stores into `out` could otherwise alias the members.
        const size_t n = reels_;
        const int* idx = flat_.data() + l * n;
        const int* grid = gridData_;
        const uint8_t* idMarks = marks_.data();
        const int* idFactors = factors_.data();
        int* cells = out.cells;
        uint8_t a = 0, b = 0xff;
        int64_t f = 1;
        for (size_t j = 0; j < n; ++j) {
            const int id = grid[idx[j]];
            cells[j] = id;
            uint8_t mk;
            if (static_cast<unsigned>(id) < kIds) {
                mk = idMarks[id];
                f *= idFactors[id];
            } else {
                mk = slowMarks(id);
                f *= slowFactor(id);
            }
            a |= mk;
            b &= mk;
        }
        out.any = a;
        out.all = n ? b : 0;
        out.factor = f;
    }
    // The stops' tables of one play mode (base, free), made on first use
    // after each rebuild: per reel, an entry per stop of its strip and one
    // past them for a stop off it.
    struct StopTable {
        bool made = false;
        bool usable = false;
        size_t matched = 0;
        // Per entry its three cells (rows top to bottom); folded by reel,
        // the word fromStops ANDs.
        std::vector<int> cells;
        std::vector<uint64_t> words;
        struct Reel {
            uint32_t offset = 0;  // its first entry
            uint32_t stops = 0;   // its strip's; the entry past them is off the strip
        };
        Reel reel[kMaxReels];
        // Up to 32 lines: per bit of foldLimit_, a word of lines per entry
        // (from lines[at[bit]]), the lines whose cell on that reel counts for it.
        bool lineWords = false;
        uint32_t allLines = 0;
        uint32_t at[64] = {};
        std::vector<uint32_t> lines;
        // InOrder: per entry, `matched` masks, the OR of the three cells'
        // masks against each row (0 past the groups' rows).
        bool inOrder = false;
        std::vector<uint64_t> rowOr;
    };
    [[gnu::noinline, gnu::cold]] void makeStopTable(StopTable& t, bool freeGame);
    // fromStops on tables not made yet, not folded by reel, or with too
    // few stops.
    [[gnu::noinline]] FromStops otherFromStops(bool freeGame, const std::vector<int>& stops);
    // After stops that fromStops does not tell quiet (`e`, their entries;
    // `acc`, the AND of their words): the lines' words written and the stop
    // grid made when some line may yield. False when none may (no grid made).
    bool stopWords(const StopTable& t, const uint32_t* e, uint64_t acc, const GameModel& model);
    // The cells of the stops of entries `e` (those of the matched reels) into stopGrid_.
    void writeStopGrid(const StopTable& t, const uint32_t* e);
    // InOrder: Quiet when no group can be found in order on any line even
    // with every row of each reel on it (so surely on none); else NotAtHand.
    [[gnu::noinline]] FromStops inOrderFromStops(const StopTable& t, const int* stops) const;
    // mayYield on in-order tables: inOrderFromStops spin by spin.
    uint64_t inOrderMayYield(const StopTable& t, const int* stops, size_t n) const;
    // The tables of each play mode that fromStops reads at once; null: ask
    // otherFromStops.
    const StopTable* ready_[2] = {};
    int stopGrid_[kMaxReels * 3] = {};
    // quietStops' entries and their AND, for liveStops.
    uint32_t entries_[kMaxReels] = {};
    uint64_t acc_ = 0;
    StopTable stopTables_[2];
    uint32_t stopLines_ = 0;
    // The record's words were last written by stopWords: all 0 but stopLines_.
    bool wordsFromStops_ = false;
    // Folded by reel, or InOrder with one word of groups and no yield marks.
    bool byStops_ = false;
    bool summarySlow(int lineIndex, std::span<const int> grid, const GameModel& model, Summary& out);
    bool current(std::span<const int> grid, const GameModel& model) const {
        return grid.data() == gridData_ && grid.size() == gridLen_ && &model == gridModel_ &&
               model.gridStamp() == gridStamp_;
    }
    // Works out the lines of `grid` when it is the model's grid buffer.
    bool refresh(std::span<const int> grid, const GameModel& model);
    // The model's grid buffer is the one the record now holds.
    void markCurrent(std::span<const int> grid, const GameModel& model);
    size_t matched() const { return reels_ > rule_.leaveOut ? reels_ - rule_.leaveOut : 0; }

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
    std::vector<LineCells> lineNumbers_;
    std::vector<uint64_t> masks_;
    std::vector<int> factors_;
    std::vector<uint8_t> marks_;
    std::vector<uint64_t> eligible_;         // per word
    std::vector<uint64_t> substituteWords_;  // per word: the substitute groups
    // Count: the groups' row counts as bit planes, kPlanes per word.
    // InOrder: per word, (kMaxReels + 1) masks of the groups with c rows.
    static constexpr size_t kPlanes = 5;
    std::vector<uint64_t> required_;

    // The work on the model's grid buffer, by its stamp.
    const GameModel* gridModel_ = nullptr;
    uint64_t gridStamp_ = 0;
    const int* gridData_ = nullptr;
    size_t gridLen_ = 0;
    std::vector<uint64_t> lineComplete_;  // lines x words (unused when direct_)
    std::vector<uint8_t> lineBad_;        // per line: it does not fit the grid
    bool gridShort_ = false;
    bool gridQuiet_ = false;       // see gridQuiet()
    bool wordsClear_ = false;      // the record's words of every line are 0
    std::vector<uint64_t> yield_;  // per line, a bit: it may yield something
    // The work on the model's grid buffer, by its stamp: per line number, 0
    // when the line is quiet on the current grid; all ones for the numbers of
    // no line. When direct_ (one word of at most 63 groups, every line fits, at
    // most kQuietLines lines), it is also the line's complete groups, with
    // kYieldBit for a line that yields by its marks, and yield_ is unused.
    static constexpr unsigned kQuietLines = QuietLines::kLines;
    QuietLines quiet_;
    const HallModel* owner_ = nullptr;
    bool direct_ = false;
    // direct_, and every matched position counts for a group: the per-grid
    // pass is a look-up per pair and an AND per line position, with the
    // marks folded into the masks (foldMasks_, reels x kIds).
    bool folded_ = false;
    std::vector<uint64_t> foldMasks_;
    uint64_t foldLimit_ = 0, foldFlip_ = 0;
    // folded_, and the pairs of position j are reel j's three cells (the
    // usual lines); linePairs_ then name cells.
    bool reelAligned_ = false;
    std::vector<uint64_t> badBits_;  // per line, a bit: it does not fit the grid
    size_t lineCount_ = 0;
    std::vector<uint64_t> scratch_;
    // With one word of groups: the (position or row, cell index) pairs that
    // some line looks up, each looked up once per grid.
    struct Pair {
        uint32_t base;  // row * kIds: the row's masks (one word)
        uint32_t row;
        uint32_t cell;
    };
    std::vector<Pair> pairs_;
    // Per line, pairPerLine_ indices into pairs_: Every and Count one per
    // position; InOrder one per (position, row cursor) that can still matter.
    std::vector<uint16_t> linePairs_;
    size_t pairPerLine_ = 0;
    std::vector<uint64_t> pairMask_;
    bool cellPairs_ = false;  // pair i is cell i (one row looked up per cell)
    // Count: every eligible group has a row per matched position (then the
    // count is reached only by all of them, as for Every).
    bool countIsAll_ = false;
    // InOrder: every eligible group has a row per matched position, so a
    // group is complete only when every position matches its row in turn.
    bool inOrderIsAll_ = false;
    // Cell marks are needed per grid: the rule yields by marks, or InOrder.
    bool gridNeedsMarks_ = false;
    // InOrder: per position, the cursors tried (cmax down to cmin), and the
    // range of row counts of the eligible groups.
    uint8_t cursorMin_[kMaxReels] = {}, cursorMax_[kMaxReels] = {};
    size_t rowsMin_ = 0, rowsMax_ = 0;
    std::vector<uint8_t> cellMarks_;   // per grid cell
    std::vector<uint64_t> cellPlain_;  // per grid cell: all ones unless a substitute
    // Per grid cell, the lines that hold it (lineWords_ words each).
    std::vector<uint64_t> cellLines_;
    std::vector<uint64_t> goodLines_;  // lines that fit the grid
    size_t lineWords_ = 0;
};
