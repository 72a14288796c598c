/*
 * Pays groups matched on the leading reels and multiplies the pay by what the last reel shows. The
 * rule keeps the last reel out of the matching, and evaluate reads it separately as the factor.
 * The intrigue check runs while that reel is still turning, so it has to work with the stopped
 * reels alone and compares possible pays with the model's threshold.
 */
#include "slots/core/CombinationEngineType2.h"
#include "slots/core/TableEngineCheck.h"

#include "slots/core/EngineSupport.h"

using namespace engine_support;

namespace {
// No group is a substitute group and no id stands in for another: a cell counts for a group only
// if the row at its position holds that id.
constexpr LineTables::Rule kRule{
    [](const SymbolGroup& g, bool, size_t pos, int id) { return g.rowHolds(pos, id); },
    [](const SymbolGroup&) { return false; },
    multiplierFactor,
    nullptr,
    LineTables::Match::Every,
    1,  // the multiplier reel
};
}  // namespace

const LineTables::Rule& CombinationEngineType2::rule() { return kRule; }

bool CombinationEngineType2::prepare(GameModel& model) { return tables_.prepare(model.currentHallModel().get(), kRule); }

std::optional<LineResult> CombinationEngineType2::evaluate(int lineIndex, std::span<const int> grid,
                                                           GameModel& model) {
    std::optional<LineResult> out(std::in_place);  // the one return value, made in place
    // With fewer than two reels no matching reel would remain beside the multiplier reel.
    if (tables_.reels() < 2) {
        out.reset();
        return out;
    }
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
    const int* cells = s.cells;
    const size_t n = tables_.reels();
    // An id of 105 on the last reel gives 5, so a group with pay 4 yields rew 20. An id outside
    // 100 to 199 gives 1 and leaves the pay unchanged.
    const int factor = tables_.factor(cells[n - 1]);
    setLine(*out, tables_, lineIndex);
    out->group = tables_.group(g).number;
    out->rew = tables_.group(g).pay * factor;
    out->multiplier = factor;  // present on every win of this type, 1 included
    return out;
}

bool CombinationEngineType2::checkIntrigue(GameModel& model) {
    if (!tables_.prepare(model.currentHallModel().get(), kRule) || tables_.reels() < 2) return false;
    const auto& grid = model.spinResultSymbolsIds();
    const double threshold = model.intrigueThreshold();
    const size_t shown = tables_.reels() - 1;
    int cells[LineTables::kMaxReels];
    for (int l = 0, played = playedLines(model, tables_); l < played; ++l) {
        // On five reels shown is 4, so this reads cells[3], a cell that also takes part in the
        // group match.
        if (!tables_.cells(l, grid, cells)) continue;
        // The last reel is still turning: the factor is read from the last stopped one.
        int factor = tables_.factor(cells[shown - 1]);
        // The callback accepts a complete group only when its multiplied pay reaches the
        // threshold; one accepted group on a played line is enough.
        int hit = tables_.forEachComplete(
            cells, shown, [&](int g) { return tables_.group(g).pay * factor >= threshold; });
        if (hit >= 0) return true;
    }
    return false;
}

template class TableEngine<CombinationEngineType2>;
