/*
 * Pays the complete group of a line times its multiplier factor, then draws once from the
 * machine's random to see how many times the line pays again. The rewind chances come from the
 * hall's rules through a cache that prepare refreshes, so evaluating a line never parses them.
 */
#include "slots/core/CombinationEngineType6.h"

#include "slots/core/EngineSupport.h"
#include "slots/core/TableEngineCheck.h"

using namespace engine_support;

namespace {
// Type 1's matching; only groups with a row per reel can win.
constexpr LineTables::Rule kRule{
    rowOrMultiplier,
    opensWithMultiplier,
    multiplierFactor,
    nullptr,
    LineTables::Match::Every,
    0,
    [](const SymbolGroup& g, size_t reels) { return g.rows.size() == reels; },
};
}  // namespace

CombinationEngineType6::RewindRules CombinationEngineType6::rewindRulesFrom(const rt::Value& rules) {
    RewindRules r{};
    for (int k = 1; k <= 3; ++k) r[static_cast<size_t>(k - 1)] = rules[std::to_string(k)].toNumber();
    return r;
}

int CombinationEngineType6::rewindCountFor(double draw, const RewindRules& rules) {
    for (int k = 1; k <= 3; ++k) {
        double rule = rules[static_cast<size_t>(k - 1)];
        // Each chance takes its own slice of the range. With chances 0.2, 0.1 and 0.05, a draw of
        // 0.25 passes the first, leaves 0.05 and gives 2 rewinds; 0.9 passes all three and gives
        // 0.
        if (draw <= rule) return k;
        draw -= rule;
    }
    return 0;
}

void CombinationEngineType6::RewindRulesCache::refresh(const HallModel& from) {
    // Both must match: the same hall can rebuild its tables, and another hall can have the same
    // generation number.
    if (&from == hall && from.tablesGeneration() == generation) return;
    hall = &from;
    generation = from.tablesGeneration();
    rules = rewindRulesFrom(from.rules());
}

bool CombinationEngineType6::prepare(GameModel& model) {
    const HallModel* hall = model.currentHallModel().get();
    if (!tables_.prepare(hall, kRule)) return false;
    rules_.refresh(*hall);
    return true;
}

bool CombinationEngineType6::evaluate(int lineIndex, std::span<const int> grid, GameModel& model, LineResult& out) {
    using Line = SummaryLine<kRule.yieldIfAny, kRule.yieldIfAll>;
    return yieldOf<Line>(out, lineIndex, grid, model, [&](LineResult& r, const Line& line) {
        const int g = line.group();
        payGroup(r, g, tables_.substituteGroup(g) ? 1 : tables_.lineFactor(line.s));
        // Drawn after payGroup because addRewinds scales the pay already in the record: a pay of
        // 10 with 2 rewinds becomes 30. Every winning line takes exactly one draw, also when it
        // wins no rewind.
        const double draw = drawRewind(model);
        addRewinds(r, draw, rewindCountFor(draw, rules_.rules));
        return true;
    });
}

bool CombinationEngineType6::checkIntrigue(GameModel& model) {
    if (!prepare(model) || tables_.reels() < 2) return false;
    return intrigueOnStoppedReels(tables_, model);
}

template class TableEngine<CombinationEngineType6>;
