/*
 * Evaluates a line by matching symbol groups, with multipliers as substitutes. Both evaluation and
 * the near-win test work on tables prepared from the current hall with the same rule. A completed
 * group pays first; the multipliers pay alone only when there is none.
 */
#include "slots/core/CombinationEngineType1.h"

#include "slots/core/EngineSupport.h"
#include "slots/core/TableEngineCheck.h"

using namespace engine_support;

namespace {
constexpr LineTables::Rule kRule{
    rowOrMultiplier,         opensWithMultiplier, multiplierFactor, nullptr, LineTables::Match::Every, 0, nullptr,
    LineTables::kMarkFactor,  // the multiplier-only pay
};
static_assert(kRule.yieldIfAny == LineTables::kMarkFactor && !kRule.yieldIfAll, "read as a MultiplierLine");
}  // namespace

const LineTables::Rule& CombinationEngineType1::rule() { return kRule; }

bool CombinationEngineType1::prepare(GameModel& model) {
    return tables_.prepare(model.currentHallModel().get(), kRule);
}

bool CombinationEngineType1::evaluate(int lineIndex, std::span<const int> grid, GameModel& model, LineResult& out) {
    return yieldOf<MultiplierLine>(out, lineIndex, grid, model, [&](LineResult& r, MultiplierLine& line) {
        if (const int g = line.group(); g >= 0) {
            // A group that itself opens with a multiplier is paid at factor 1, so its own symbols
            // do not multiply it.
            payGroup(r, g, tables_.substituteGroup(g) ? 1 : line.factor());
            return true;
        }
        // No group complete: the factor left by the last group tried pays by itself.
        const int last = static_cast<int>(tables_.groupCount()) - 1;
        // Group order matters here: if the last group is a substitute group, or there are no
        // groups, the factor passed is 1 whatever multipliers the line holds.
        return payFactor(last < 0 || tables_.substituteGroup(last) ? 1 : line.factor(), r);
    });
}

bool CombinationEngineType1::checkIntrigue(GameModel& model) {
    if (!tables_.prepare(model.currentHallModel().get(), kRule) || tables_.reels() < 2) return false;
    return intrigueOnStoppedReels(tables_, model);
}

template class TableEngine<CombinationEngineType1>;
