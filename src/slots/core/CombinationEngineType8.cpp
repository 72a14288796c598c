/*
 * Pays complete groups with multipliers taken from the hundreds of a symbol's converted id.
 * Matching and factors both go through readId, and the results are held in the tables, so evaluate
 * needs just the line summary. The rule names no mark that yields by itself, so multipliers
 * without a complete group pay nothing.
 */
#include "slots/core/CombinationEngineType8.h"
#include "slots/core/TableEngineCheck.h"

#include "slots/core/EngineSupport.h"

using namespace engine_support;

// Integer division drops the rest: a converted id of 350 gives 3, and one below 100 gives 0, which
// is raised to 1.
int CombinationEngineType8::factorOf(int id) { return std::max(1, readId(id) / 100); }

namespace {
constexpr LineTables::Rule kRule{
    [](const SymbolGroup& g, bool multiplierGroup, size_t pos, int id) {
        int r = CombinationEngineType8::readId(id);
        return r != 0 && (g.rowHolds(pos, r) || (!multiplierGroup && CombinationEngineType8::isMultiply(r)));
    },
    [](const SymbolGroup& g) { return CombinationEngineType8::isMultiply(g.firstId()); },
    CombinationEngineType8::factorOf,
};
}  // namespace

bool CombinationEngineType8::prepare(GameModel& model) { return tables_.prepare(model.currentHallModel().get(), kRule); }

std::optional<LineResult> CombinationEngineType8::evaluate(int lineIndex, std::span<const int> grid,
                                                           GameModel& model) {
    std::optional<LineResult> out(std::in_place);  // the one return value, made in place
    LineTables::Summary s;
    if (!tables_.summary(lineIndex, grid, model, s)) {
        out.reset();
        return out;
    }
    const int g = tables_.firstOf(s);
    if (g < 0) {
        out.reset();
        return out;
    }
    // A multiplier group is paid at its table value, without its own factors on top.
    int64_t factor = tables_.substituteGroup(g) ? 1 : tables_.lineFactor(s);
    setLine(*out, tables_, lineIndex);
    out->group = tables_.group(g).number;
    out->rew = tables_.group(g).pay * static_cast<double>(factor);
    if (factor > 1) out->multiplier = factor;
    return out;
}

bool CombinationEngineType8::checkIntrigue(GameModel& model) {
    if (!tables_.prepare(model.currentHallModel().get(), kRule) || tables_.reels() < 2) return false;
    return intrigueOnStoppedReels(tables_, model);
}

template class TableEngine<CombinationEngineType8>;
