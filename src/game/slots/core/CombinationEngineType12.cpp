/*
 * Evaluates lines on which marked symbols count as their plain ones and multipliers act as
 * substitutes. Ids are translated inside the rule, so the grid keeps them as drawn. Evaluation and
 * the near-win test share the tables prepared with that rule.
 */
#include "slots/core/CombinationEngineType12.h"

#include "slots/core/EngineSupport.h"
#include "slots/core/TableEngineCheck.h"

using namespace engine_support;

namespace {
constexpr LineTables::Rule kRule{
    [](const SymbolGroup& g, bool multiplierGroup, size_t pos, int id) {
        // 57 reads as 5 and 100 as 10, while 103 stays 103. Since 100 is translated first, it does
        // not stand in for other symbols, although isMultiply accepts it. An id of 0 matches
        // nothing.
        int r = CombinationEngineType12::prepareSymbolId(id);
        return r != 0 && (g.rowHolds(pos, r) || (!multiplierGroup && CombinationEngineType12::isMultiply(r)));
    },
    // The group's own first id, as the table holds it.
    [](const SymbolGroup& g) { return CombinationEngineType12::isMultiply(g.firstId()); },
    [](int id) { return multiplierFactor(CombinationEngineType12::prepareSymbolId(id)); }, nullptr,
    LineTables::Match::Every, 0, nullptr,
    LineTables::kMarkFactor,  // the multiplier-only pay
};
static_assert(kRule.yieldIfAny == LineTables::kMarkFactor && !kRule.yieldIfAll, "read as a MultiplierLine");
}  // namespace

bool CombinationEngineType12::prepare(GameModel& model) {
    return tables_.prepare(model.currentHallModel().get(), kRule);
}

bool CombinationEngineType12::evaluate(int lineIndex, std::span<const int> grid, GameModel& model, LineResult& out) {
    return yieldOf<MultiplierLine>(out, lineIndex, grid, model, [&](LineResult& r, MultiplierLine& line) {
        const int g = line.group();
        // Unlike type 1, the factor comes from the cells themselves, not from the last group
        // tried.
        if (g < 0) return factorOnlyPay(tables_, line.cells(), r);
        payGroup(r, g, tables_.substituteGroup(g) ? 1 : line.factor());
        return true;
    });
}

bool CombinationEngineType12::checkIntrigue(GameModel& model) {
    if (!tables_.prepare(model.currentHallModel().get(), kRule) || tables_.reels() < 2) return false;
    return intrigueOnStoppedReels(tables_, model);
}

template class TableEngine<CombinationEngineType12>;
