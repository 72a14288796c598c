/*
 * Evaluates lines whose last reel carries the multiplier and whose other reels carry the symbols.
 * The rule leaves that reel out of the group match, and evaluate then reads the factor from it.
 * The near-win test runs on the same tables before the last reel has stopped.
 */
#include "slots/core/CombinationEngineType2.h"

#include "slots/core/EngineSupport.h"
#include "slots/core/TableEngineCheck.h"

using namespace engine_support;

namespace {
constexpr LineTables::Rule kRule{
    [](const SymbolGroup& g, bool, size_t pos, int id) { return g.rowHolds(pos, id); },
    [](const SymbolGroup&) { return false; },
    multiplierFactor,
    nullptr,
    LineTables::Match::Every,
    1,  // the multiplier reel
};
}  // namespace

const LineTables::Rule& CombinationEngineType2::rule() { return kRule; }

bool CombinationEngineType2::prepare(GameModel& model) {
    return tables_.prepare(model.currentHallModel().get(), kRule);
}

bool CombinationEngineType2::evaluate(int lineIndex, std::span<const int> grid, GameModel& model, LineResult& out) {
    using Line = SummaryLine<kRule.yieldIfAny, kRule.yieldIfAll>;
    return yieldOf<Line>(out, lineIndex, grid, model, [&](LineResult& r, const Line& line) {
        const size_t n = tables_.reels();
        // A line needs at least one symbol reel besides the multiplier reel; the check also keeps
        // the index n - 1 valid.
        if (n < 2) return false;
        const int factor = tables_.factor(line.s.cells[n - 1]);
        payGroup(r, line.group(), factor);
        r.multiplier = factor;  // present on every win of this type, 1 included
        return true;
    });
}

bool CombinationEngineType2::checkIntrigue(GameModel& model) {
    if (!tables_.prepare(model.currentHallModel().get(), kRule) || tables_.reels() < 2) return false;
    return anyStoppedLine(tables_, model, [this](const int* cells, size_t shown, double threshold) {
        // The last reel is still turning: the factor is read from the last stopped one.
        int factor = tables_.factor(cells[shown - 1]);
        // Reaching the threshold exactly is enough: a pay of 50 with factor 2 meets a threshold of
        // 100. One such group makes the line a near win.
        return tables_.forEachComplete(cells, shown,
                                       [&](int g) { return tables_.group(g).pay * factor >= threshold; }) >= 0;
    });
}

template class TableEngine<CombinationEngineType2>;
