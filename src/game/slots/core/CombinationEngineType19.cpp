/*
 * Evaluates groups whose rows appear in order along the line, with gaps allowed. Two sets of
 * tables are kept: one matched in order for the pay, one matched by position for the near-win
 * test. Each is prepared just where it is used, from the current hall.
 */
#include "slots/core/CombinationEngineType19.h"

#include "slots/core/EngineSupport.h"
#include "slots/core/TableEngineCheck.h"

using namespace engine_support;

namespace {
// Whether `id` counts against row `row` of g (its last row beyond the end).
bool countsAgainst(const SymbolGroup& g, bool multiplierGroup, size_t row, int id) {
    // The empty check must come first, because size() - 1 would wrap around on a group without
    // rows.
    if (g.rows.empty() || id == 0) return false;
    return g.rowHolds(std::min(row, g.rows.size() - 1), id) ||
           (!multiplierGroup && CombinationEngineType19::isMultiply(id));
}
bool isMultiplierGroup(const SymbolGroup& g) { return CombinationEngineType19::isMultiply(g.firstId()); }

// With in-order matching, the row handed to countsAgainst is the group's cursor; the near-win rule
// below hands it the reel position instead.
constexpr LineTables::Rule kRule{
    countsAgainst,
    isMultiplierGroup,
    multiplierFactor,
    [](int id) -> uint8_t { return CombinationEngineType19::isMultiply(id) ? LineTables::kMarkSubstitute : 0; },
    LineTables::Match::InOrder,
};
constexpr LineTables::Rule kIntrigueRule{countsAgainst, isMultiplierGroup, multiplierFactor};
}  // namespace

bool CombinationEngineType19::prepare(GameModel& model) {
    return tables_.prepare(model.currentHallModel().get(), kRule);
}

int64_t CombinationEngineType19::orderedFactor(int g, const int* cells) const {
    if (tables_.substituteGroup(g)) return 1;
    int64_t f = 1;
    size_t cursor = 0;
    for (size_t j = 0; j < tables_.reels(); ++j)
        if (tables_.countsAt(cursor, cells[j], g)) {
            f *= tables_.factor(cells[j]);
            if (cursor + 1 < tables_.reels()) ++cursor;
        }
    return f;
}

bool CombinationEngineType19::evaluate(int lineIndex, std::span<const int> grid, GameModel& model, LineResult& out) {
    using Line = SummaryLine<kRule.yieldIfAny, kRule.yieldIfAll>;
    return yieldOf<Line>(out, lineIndex, grid, model, [&](LineResult& r, const Line& line) {
        // The group is used unchecked because this rule sets no yield marks; adding one would call
        // for a branch on a negative group.
        payGroup(r, line.group(), orderedFactor(line.group(), line.s.cells));
        return true;
    });
}

bool CombinationEngineType19::checkIntrigue(GameModel& model) {
    if (!intrigue_.prepare(model.currentHallModel().get(), kIntrigueRule) || intrigue_.reels() < 2) return false;
    return intrigueOnStoppedReels(intrigue_, model);
}

template class TableEngine<CombinationEngineType19>;
