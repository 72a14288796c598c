/*
 * Pays a complete group with its multiplier factor, or, when none is complete, the multipliers by
 * themselves. Group wins then take a draw that can add rewinds, using the rules cache and helpers
 * of type 6. The line is read as a MultiplierLine, which gathers cells and factors only when
 * asked.
 */
#include "slots/core/CombinationEngineType9.h"

#include "slots/core/EngineSupport.h"
#include "slots/core/TableEngineCheck.h"

using namespace engine_support;

namespace {
constexpr LineTables::Rule kRule{
    [](const SymbolGroup& g, bool multiplierGroup, size_t pos, int id) {
        return id != 0 && (g.rowHolds(pos, id) || (!multiplierGroup && CombinationEngineType9::isMultiply(id)));
    },
    [](const SymbolGroup& g) { return CombinationEngineType9::isMultiply(g.firstId()); }, multiplierFactor, nullptr,
    LineTables::Match::Every, 0,
    // A group pays when its matches equal its rows: with one cell per reel,
    // only a group of one row per reel.
    [](const SymbolGroup& g, size_t reels) { return g.rows.size() == reels; },
    LineTables::kMarkFactor,  // the multiplier-only pay
};
static_assert(kRule.yieldIfAny == LineTables::kMarkFactor && !kRule.yieldIfAll, "read as a MultiplierLine");
}  // namespace

int CombinationEngineType9::checkRewind(const CombinationEngineType6::RewindRules& rules, double chance, int group) {
    // Tested before the chances, so a win in group 8 gives 0 whatever was drawn.
    if (std::find(rewindGroups.begin(), rewindGroups.end(), group) == rewindGroups.end()) return 0;
    return CombinationEngineType6::rewindCountFor(chance, rules);
}

bool CombinationEngineType9::prepare(GameModel& model) {
    const HallModel* hall = model.currentHallModel().get();
    if (!tables_.prepare(hall, kRule)) return false;
    rules_.refresh(*hall);
    return true;
}

bool CombinationEngineType9::evaluate(int lineIndex, std::span<const int> grid, GameModel& model, LineResult& out) {
    return yieldOf<MultiplierLine>(out, lineIndex, grid, model, [&](LineResult& r, MultiplierLine& line) {
        const int g = line.group();
        // Group -1 means that only a multiplier mark let the line in. The factor is taken over the
        // cells that count for the table's last group: 103 beside two ordinary symbols pays 3 if
        // that group is an ordinary one, while a substitute group leaves 1 and the line yields
        // nothing.
        if (g < 0) return factorOnlyPay(tables_, line.cells(), r);  // never draws rewinds
        payGroup(r, g, tables_.substituteGroup(g) ? 1 : line.factor());
        // Drawn for every group win, also outside the rewind groups; skipping it there would shift
        // all later draws of the same random source.
        const double chance = CombinationEngineType6::drawRewind(model);
        // Takes r.group, which payGroup has to set first, and not the table index g.
        CombinationEngineType6::addRewinds(r, chance, checkRewind(rules_.rules, chance, r.group));
        return true;
    });
}

bool CombinationEngineType9::checkIntrigue(GameModel& model) {
    if (!prepare(model) || tables_.reels() < 2) return false;
    return intrigueOnStoppedReels(tables_, model);
}

template class TableEngine<CombinationEngineType9>;
