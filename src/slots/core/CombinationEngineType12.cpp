/*
 * Evaluates lines whose symbol ids must first pass through prepareSymbolId, both for matching and
 * for the multiplier factor. The tables apply that conversion while they are built, so evaluate
 * works with groups and factors and never converts an id itself. A completed group is paid first;
 * a line with marks but no group goes to the multiplier-only pay.
 */
#include "slots/core/CombinationEngineType12.h"
#include "slots/core/TableEngineCheck.h"

#include "slots/core/EngineSupport.h"

using namespace engine_support;

namespace {
constexpr LineTables::Rule kRule{
    [](const SymbolGroup& g, bool multiplierGroup, size_t pos, int id) {
        // The converted id is tested, not the raw one, so a symbol that converts to 0 counts for
        // no group, as a substitute or otherwise.
        int r = CombinationEngineType12::prepareSymbolId(id);
        return r != 0 && (g.rowHolds(pos, r) || (!multiplierGroup && CombinationEngineType12::isMultiply(r)));
    },
    // The group's own first id, as the table holds it.
    [](const SymbolGroup& g) { return CombinationEngineType12::isMultiply(g.firstId()); },
    [](int id) { return multiplierFactor(CombinationEngineType12::prepareSymbolId(id)); },
    nullptr,
    LineTables::Match::Every,
    0,
    nullptr,
    LineTables::kMarkFactor,  // the multiplier-only pay
};
static_assert(kRule.yieldIfAny == LineTables::kMarkFactor && !kRule.yieldIfAll, "read as a MultiplierLine");
}  // namespace

bool CombinationEngineType12::prepare(GameModel& model) { return tables_.prepare(model.currentHallModel().get(), kRule); }

std::optional<LineResult> CombinationEngineType12::evaluate(int lineIndex, std::span<const int> grid,
                                                            GameModel& model) {
    std::optional<LineResult> out(std::in_place);  // the one return value, made in place
    MultiplierLine line;
    if (!line.read(tables_, lineIndex, grid, model) || (line.group() < 0 && !line.marked())) {
        out.reset();
        return out;
    }
    const int g = line.group();
    // A negative group means none is complete, and the test above has already dropped such lines
    // when they carry no mark.
    if (g < 0) {
        const int* cells = line.cells();
        factorOnlyPay(tables_, lineIndex, cells, out);
        return out;
    }
    // A group of multipliers pays its plain table value, since its symbols already are the win.
    int64_t factor = tables_.substituteGroup(g) ? 1 : line.factor();
    setLine(*out, tables_, lineIndex);
    out->group = tables_.group(g).number;
    out->rew = tables_.group(g).pay * static_cast<double>(factor);
    if (factor > 1) out->multiplier = factor;
    return out;
}

bool CombinationEngineType12::checkIntrigue(GameModel& model) {
    // Preparing here lets this check run before a line has been evaluated on a newly chosen hall.
    if (!tables_.prepare(model.currentHallModel().get(), kRule) || tables_.reels() < 2) return false;
    return intrigueOnStoppedReels(tables_, model);
}

template class TableEngine<CombinationEngineType12>;
