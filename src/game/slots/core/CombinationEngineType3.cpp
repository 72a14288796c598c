/*
 * Evaluates a line for its own pay and for respins, which are drawn and evaluated within the same
 * call. The yield marks bring in lines that hold a multiplier or a respin symbol even when no
 * group is complete. checkCombination sets the pay both for the original line and for each respin
 * entry, so the two follow the same rules.
 */
#include "slots/core/CombinationEngineType3.h"

#include <algorithm>

#include "slots/core/EngineSupport.h"
#include "slots/core/TableEngineCheck.h"

using namespace engine_support;

// An id without a factor gives 0 here; the rule raises it to 1, so that 103, say, stands in for a
// symbol without wiping out the product.
int CombinationEngineType3::multiplyCoefficient(int id) {
    switch (id) {
        case 102: return 2;
        case 112: return 2;
        case 113: return 3;
        case 114: return 4;
        case 115: return 5;
        default: return 0;
    }
}

int CombinationEngineType3::respinsValue(int id, int machineId) {
    if (!isRespin(id)) return 0;
    // Tested before the table, so on machine 13 any respin symbol grants one respin, 115 included;
    // on other machines 115 grants none.
    if (machineId == 13) return 1;
    switch (id) {
        case 112: return 3;
        case 113: return 2;
        case 114: return 1;
        default: return 0;
    }
}

namespace {
constexpr uint8_t kRespinMark = LineTables::kMarkOwn;
constexpr LineTables::Rule kRule{
    [](const SymbolGroup& g, bool multiplierGroup, size_t pos, int id) {
        return id != 0 && (g.rowHolds(pos, id) || (!multiplierGroup && CombinationEngineType3::isMultiply(id)));
    },
    [](const SymbolGroup& g) { return g.firstId() > CombinationEngineType3::MULTIPLY_TYPE; },
    [](int id) { return std::max(1, CombinationEngineType3::multiplyCoefficient(id)); },
    [](int id) -> uint8_t { return CombinationEngineType3::isRespin(id) ? kRespinMark : 0; },
    LineTables::Match::Every,
    0,
    nullptr,
    LineTables::kMarkFactor | kRespinMark,  // the multiplier-only pay; respins
};
}  // namespace

const LineTables::Rule& CombinationEngineType3::rule() { return kRule; }

bool CombinationEngineType3::checkCombination(const int* cells, LineOutcome& r) const {
    const size_t n = tables_.reels();
    const int g = tables_.firstComplete(cells, n);
    if (g >= 0) {
        payGroup(r, g, tables_.substituteGroup(g) ? 1 : tables_.factorProduct(cells, n));
        return true;
    }
    // As in type 1, the last group decides: if it is a substitute group, or there are no groups,
    // the factor passed is 1.
    const int last = static_cast<int>(tables_.groupCount()) - 1;
    return payFactor(last < 0 || tables_.substituteGroup(last) ? 1 : tables_.factorProduct(cells, n), r);
}

bool CombinationEngineType3::prepare(GameModel& model) {
    return tables_.prepare(model.currentHallModel().get(), kRule);
}

bool CombinationEngineType3::evaluate(int lineIndex, std::span<const int> grid, GameModel& model, LineResult& out) {
    using Line = SummaryLine<kRule.yieldIfAny, kRule.yieldIfAll>;
    return yieldOf<Line>(out, lineIndex, grid, model, [&](LineResult& r, const Line&) {
        int cells[LineTables::kMaxReels] = {};
        if (!tables_.cells(lineIndex, grid, cells)) return false;
        const size_t n = tables_.reels();

        // The respin symbol on the latest reel decides the count and the held reel.
        int respinCount = 0, heldReel = -1;
        // There is no early exit, so a later reel overrides an earlier one. Outside machine 13,
        // 113 on the first reel and 112 on the third give 3 respins with the third reel held.
        for (size_t j = 0; j < n; ++j)
            if (isRespin(cells[j])) {
                respinCount = respinsValue(cells[j], model.currentGameId());
                heldReel = static_cast<int>(j);
            }

        // The line's own pay is settled before any respin is drawn, and it alone decides the
        // result when none are granted.
        const bool pays = checkCombination(cells, r);
        if (respinCount <= 0) return pays;

        // A line that wins respins yields a record even when it pays nothing
        // itself, so the respins are shown and reported. Each entry is the line
        // on its own respin grid, with that respin's stops.
        r.respinCount = respinCount;
        for (int i = 0; i < respinCount; ++i) {
            LineOutcome* e = r.respins.emplace_back();
            if (!e) break;  // beyond any machine's count
            setLine(*e, tables_, lineIndex);
            const size_t reels = static_cast<size_t>(model.reelsCount());
            int* stops = e->spinResult_1_line.resize(reels);
            const size_t drawn = model.drawRespin(heldReel, std::span<int>(stops, e->spinResult_1_line.size()));
            // Cut down to the stops actually drawn, since the grid is filled from this list.
            e->spinResult_1_line.resize(drawn);
            // One member buffer is refilled for each respin, so nothing may hold on to its
            // contents past the current round.
            model.fillSymbolGrid(e->spinResult_1_line, respinGrid_);
            int respinCells[LineTables::kMaxReels] = {};
            // Only the pay is evaluated here, so a respin symbol on a respin's grid grants no
            // further respins. An entry that pays nothing stays in the list.
            if (tables_.cells(lineIndex, respinGrid_, respinCells)) checkCombination(respinCells, *e);
        }
        return true;
    });
}

template class TableEngine<CombinationEngineType3>;
