/*
 * Evaluates one line at a time against tables built for the current hall. The rule constant tells
 * those tables which symbols count for which group, evaluate turns a line's reading into a record
 * or an empty result, and checkIntrigue looks at the reels that have stopped. Both work on
 * tables_, so prepare must have accepted the hall first; checkIntrigue calls it itself.
 */
#include "slots/core/CombinationEngineType1.h"
#include "slots/core/TableEngineCheck.h"

#include "slots/core/EngineSupport.h"

using namespace engine_support;

namespace {
constexpr LineTables::Rule kRule{
    [](const SymbolGroup& g, bool multiplierGroup, size_t pos, int id) {
        // Id 0 counts for no group, even if a row lists it. A multiplier group accepts just the
        // ids its own rows hold, so there one multiplier cannot stand in for another.
        return id != 0 && (g.rowHolds(pos, id) || (!multiplierGroup && isMultiplier(id)));
    },
    [](const SymbolGroup& g) { return isMultiplier(g.firstId()); },
    multiplierFactor,
    nullptr,
    LineTables::Match::Every,
    0,
    nullptr,
    LineTables::kMarkFactor,  // the multiplier-only pay
};
static_assert(kRule.yieldIfAny == LineTables::kMarkFactor && !kRule.yieldIfAll, "read as a MultiplierLine");
}  // namespace

const LineTables::Rule& CombinationEngineType1::rule() { return kRule; }

bool CombinationEngineType1::prepare(GameModel& model) { return tables_.prepare(model.currentHallModel().get(), kRule); }

std::optional<LineResult> CombinationEngineType1::evaluate(int lineIndex, std::span<const int> grid,
                                                           GameModel& model) {
    std::optional<LineResult> out(std::in_place);  // the one return value, made in place
    MultiplierLine line;
    if (!line.read(tables_, lineIndex, grid, model) || (line.group() < 0 && !line.marked())) {
        out.reset();
        return out;
    }
    if (const int g = line.group(); g >= 0) {
        // With pay 10 and factor 6, an ordinary group gives rew 60 and multiplier 6. A multiplier
        // group keeps its table pay of 10 and leaves multiplier at 0, which means absent.
        const int64_t factor = tables_.substituteGroup(g) ? 1 : line.factor();
        setLine(*out, tables_, lineIndex);
        out->group = tables_.group(g).number;
        out->rew = tables_.group(g).pay * static_cast<double>(factor);
        if (factor > 1) out->multiplier = factor;
        return out;
    }
    // No group complete: the factor left by the last group tried pays by itself.
    const int last = static_cast<int>(tables_.groupCount()) - 1;
    // Group order matters here: when the last group is a multiplier group, or the table has no
    // groups, the factor counts as 1 and the line yields nothing.
    const int64_t factor = last < 0 || tables_.substituteGroup(last) ? 1 : line.factor();
    if (factor <= 1) {
        out.reset();
        return out;
    }
    setLine(*out, tables_, lineIndex);
    out->group = 100;
    out->rew = static_cast<double>(factor);
    out->multiplier = factor;
    return out;
}

bool CombinationEngineType1::checkIntrigue(GameModel& model) {
    if (!tables_.prepare(model.currentHallModel().get(), kRule) || tables_.reels() < 2) return false;
    return intrigueOnStoppedReels(tables_, model);
}

template class TableEngine<CombinationEngineType1>;
