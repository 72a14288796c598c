/*
 * Matches lines on ids cut to their hundred, and pays a complete group times the product of its
 * multipliers' factors. No yield marks are set in the rule, so only a complete group makes a line
 * pay.
 */
#include "slots/core/CombinationEngineType8.h"

#include "slots/core/EngineSupport.h"
#include "slots/core/TableEngineCheck.h"

using namespace engine_support;

// 250 reads as 200 and gives 2; 45 divides to 0 and is raised to 1, so ordinary symbols leave the
// product alone.
int CombinationEngineType8::factorOf(int id) { return std::max(1, readId(id) / 100); }

namespace {
constexpr LineTables::Rule kRule{
    [](const SymbolGroup& g, bool multiplierGroup, size_t pos, int id) {
        int r = CombinationEngineType8::readId(id);
        // Rows are searched for the read id, so a cell of 250 matches a row listing 200, not one
        // listing 250.
        return r != 0 && (g.rowHolds(pos, r) || (!multiplierGroup && CombinationEngineType8::isMultiply(r)));
    },
    [](const SymbolGroup& g) { return CombinationEngineType8::isMultiply(g.firstId()); },
    CombinationEngineType8::factorOf,
};
}  // namespace

bool CombinationEngineType8::prepare(GameModel& model) {
    return tables_.prepare(model.currentHallModel().get(), kRule);
}

bool CombinationEngineType8::evaluate(int lineIndex, std::span<const int> grid, GameModel& model, LineResult& out) {
    using Line = SummaryLine<kRule.yieldIfAny, kRule.yieldIfAll>;
    return yieldOf<Line>(out, lineIndex, grid, model, [&](LineResult& r, const Line& line) {
        const int g = line.group();
        // A multiplier group pays its plain pay, as its symbols are not applied again as factors.
        payGroup(r, g, tables_.substituteGroup(g) ? 1 : tables_.lineFactor(line.s));
        return true;
    });
}

bool CombinationEngineType8::checkIntrigue(GameModel& model) {
    if (!tables_.prepare(model.currentHallModel().get(), kRule) || tables_.reels() < 2) return false;
    return intrigueOnStoppedReels(tables_, model);
}

template class TableEngine<CombinationEngineType8>;
