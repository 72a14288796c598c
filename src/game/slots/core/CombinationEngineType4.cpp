/*
 * Evaluates groups with a single wild symbol that substitutes but does not multiply. The rule
 * gives every id the factor 1, so a group's pay is used as it stands in both the evaluation and
 * the near-win test.
 */
#include "slots/core/CombinationEngineType4.h"

#include "slots/core/EngineSupport.h"
#include "slots/core/TableEngineCheck.h"

using namespace engine_support;

namespace {
constexpr LineTables::Rule kRule{
    [](const SymbolGroup& g, bool wildGroup, size_t pos, int id) {
        // A group that opens with the wild must be matched by its own rows; an id of 0 matches
        // nothing, even if a row lists it.
        return id != 0 && (g.rowHolds(pos, id) || (!wildGroup && id == CombinationEngineType4::WILD_TYPE));
    },
    [](const SymbolGroup& g) { return g.firstId() == CombinationEngineType4::WILD_TYPE; },
    [](int) { return 1; },
};
}  // namespace

const LineTables::Rule& CombinationEngineType4::rule() { return kRule; }

bool CombinationEngineType4::prepare(GameModel& model) {
    return tables_.prepare(model.currentHallModel().get(), kRule);
}

bool CombinationEngineType4::evaluate(int lineIndex, std::span<const int> grid, GameModel& model, LineResult& out) {
    using Line = SummaryLine<kRule.yieldIfAny, kRule.yieldIfAll>;
    return yieldOf<Line>(out, lineIndex, grid, model, [&](LineResult& r, const Line& line) {
        // The group needs no check, as the rule sets no marks that would let through a line
        // without one.
        payGroup(r, line.group(), 1);
        return true;
    });
}

bool CombinationEngineType4::checkIntrigue(GameModel& model) {
    if (!tables_.prepare(model.currentHallModel().get(), kRule) || tables_.reels() < 2) return false;
    return anyStoppedLine(tables_, model, [this](const int* cells, size_t shown, double threshold) {
        return tables_.forEachComplete(cells, shown, [&](int g) { return tables_.group(g).pay >= threshold; }) >= 0;
    });
}

template class TableEngine<CombinationEngineType4>;
