#include "slots/core/CombinationEngineType9.h"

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
}  // namespace

int CombinationEngineType9::checkRewind(const CombinationEngineType6::RewindRules& rules, double chance, int group) {
    if (std::find(rewindGroups.begin(), rewindGroups.end(), group) == rewindGroups.end()) return 0;
    return CombinationEngineType6::rewindCountFor(chance, rules);
}

bool CombinationEngineType9::prepare(GameModel& model) {
    const HallModel* hall = model.currentHallModel().get();
    if (!tables_.prepare(hall, kRule)) return false;
    if (hall != rulesHall_ || hall->tablesGeneration() != rulesGeneration_) {
        rulesHall_ = hall;
        rulesGeneration_ = hall->tablesGeneration();
        rules_ = CombinationEngineType6::rewindRulesFrom(hall->rules());
    }
    return true;
}

std::optional<LineResult> CombinationEngineType9::checkLine(int lineIndex, std::span<const int> grid,
                                                            GameModel& model) {
    if (tables_.quietNow(lineIndex, grid, model)) return std::nullopt;  // the common line
    return checkFully(lineIndex, grid, model);
}

std::optional<LineResult> CombinationEngineType9::checkFully(int lineIndex, std::span<const int> grid,
                                                             GameModel& model) {
    if (!prepare(model)) return std::nullopt;
    if (tables_.quiet(lineIndex, grid, model)) return std::nullopt;
    return evaluate(lineIndex, grid, model);
}

std::optional<LineResult> CombinationEngineType9::evaluate(int lineIndex, std::span<const int> grid,
                                                           GameModel& model) {
    LineTables::Summary s;
    if (!tables_.summary(lineIndex, grid, model, s)) return std::nullopt;
    const int g = tables_.firstOf(s);
    if (g < 0 && !(s.any & LineTables::kMarkFactor)) return std::nullopt;
    int cells[LineTables::kMaxReels];
    tables_.cells(lineIndex, grid, cells);
    const size_t n = tables_.reels();
    if (g < 0) return factorOnlyPay(tables_, lineIndex, cells);  // never draws rewinds

    int64_t factor = tables_.substituteGroup(g) ? 1 : tables_.factorProduct(cells, n);
    std::optional<LineResult> out = newRecord(tables_, lineIndex);
    LineResult& r = *out;
    r.group = tables_.group(g).number;
    r.rew = tables_.group(g).pay * static_cast<double>(factor);
    if (factor > 1) r.multiplier = factor;

    double chance = std::round(model.random().uniform() * 100) / 100;
    int count = checkRewind(rules_, chance, r.group);
    if (count > 0) {
        r.rewindCount = count;
        r.rewind = chance;
        r.rew *= 1 + count;
    }
    return out;
}

bool CombinationEngineType9::checkIntrigue(GameModel& model) {
    if (!prepare(model) || tables_.reels() < 2) return false;
    return intrigueOnStoppedReels(tables_, model);
}
