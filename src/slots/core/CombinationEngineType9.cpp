/*
 * Pays groups with multipliers, pays multipliers alone where no group is complete, and lets
 * certain winning groups draw rewinds that repeat the pay. The draw rules come from the hall and
 * are cached beside the tables, so prepare has to refresh both before evaluate runs. The rewind
 * count itself is chosen by the rule code of CombinationEngineType6.
 */
#include "slots/core/CombinationEngineType9.h"
#include "slots/core/TableEngineCheck.h"

#include <cmath>

#include "slots/core/EngineSupport.h"

using namespace engine_support;

namespace {
constexpr LineTables::Rule kRule{
    [](const SymbolGroup& g, bool multiplierGroup, size_t pos, int id) {
        return id != 0 && (g.rowHolds(pos, id) || (!multiplierGroup && CombinationEngineType9::isMultiply(id)));
    },
    [](const SymbolGroup& g) { return CombinationEngineType9::isMultiply(g.firstId()); },
    multiplierFactor,
    nullptr,
    LineTables::Match::Every,
    0,
    // A group pays when its matches equal its rows: with one cell per reel,
    // only a group of one row per reel.
    [](const SymbolGroup& g, size_t reels) { return g.rows.size() == reels; },
    LineTables::kMarkFactor,  // the multiplier-only pay
};
static_assert(kRule.yieldIfAny == LineTables::kMarkFactor && !kRule.yieldIfAll, "read as a MultiplierLine");
}  // namespace

// A group missing from rewindGroups gets 0 whatever the draw was.
int CombinationEngineType9::checkRewind(const CombinationEngineType6::RewindRules& rules, double chance, int group) {
    if (std::find(rewindGroups.begin(), rewindGroups.end(), group) == rewindGroups.end()) return 0;
    return CombinationEngineType6::rewindCountFor(chance, rules);
}

bool CombinationEngineType9::prepare(GameModel& model) {
    const HallModel* hall = model.currentHallModel().get();
    if (!tables_.prepare(hall, kRule)) return false;
    // Both the hall and its table generation are compared, since the same hall object can carry
    // reloaded tables. Parsing the rules again for each line is avoided this way. A hall that
    // failed to prepare has already returned above, before it is dereferenced.
    if (hall != rulesHall_ || hall->tablesGeneration() != rulesGeneration_) {
        rulesHall_ = hall;
        rulesGeneration_ = hall->tablesGeneration();
        rules_ = CombinationEngineType6::rewindRulesFrom(hall->rules());
    }
    return true;
}

std::optional<LineResult> CombinationEngineType9::evaluate(int lineIndex, std::span<const int> grid,
                                                           GameModel& model) {
    std::optional<LineResult> out(std::in_place);  // the one return value, made in place
    MultiplierLine line;
    if (!line.read(tables_, lineIndex, grid, model) || (line.group() < 0 && !line.marked())) {
        out.reset();
        return out;
    }
    const int g = line.group();
    if (g < 0) {
        const int* cells = line.cells();
        factorOnlyPay(tables_, lineIndex, cells, out);  // never draws rewinds
        return out;
    }

    int64_t factor = tables_.substituteGroup(g) ? 1 : line.factor();
    setLine(*out, tables_, lineIndex);
    LineResult& r = *out;
    r.group = tables_.group(g).number;
    r.rew = tables_.group(g).pay * static_cast<double>(factor);
    if (factor > 1) r.multiplier = factor;

    // The number is drawn for a complete group even if that group cannot rewind, so the random
    // sequence advances once per group win. A value of 0.237 becomes 0.24.
    double chance = std::round(model.random().uniform() * 100) / 100;
    int count = checkRewind(rules_, chance, r.group);
    if (count > 0) {
        r.rewindCount = count;
        r.rewind = chance;
        // Pay 10 with factor 2 and 2 rewinds gives 20 * 3 = 60, while multiplier stays 2.
        r.rew *= 1 + count;
    }
    return out;
}

bool CombinationEngineType9::checkIntrigue(GameModel& model) {
    if (!prepare(model) || tables_.reels() < 2) return false;
    return intrigueOnStoppedReels(tables_, model);
}

template class TableEngine<CombinationEngineType9>;
