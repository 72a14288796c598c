#include "slots/core/CombinationEngineType1.h"

#include "slots/core/EngineSupport.h"

using namespace engine_support;

namespace {
constexpr LineTables::Rule kRule{
    [](const SymbolGroup& g, bool multiplierGroup, size_t pos, int id) {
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
}  // namespace

const LineTables::Rule& CombinationEngineType1::rule() { return kRule; }

std::optional<LineResult> CombinationEngineType1::checkLine(int lineIndex, std::span<const int> grid,
                                                            GameModel& model) {
    if (tables_.quietNow(lineIndex, grid, model)) return std::nullopt;  // the common line
    return checkFully(lineIndex, grid, model);
}

std::optional<LineResult> CombinationEngineType1::checkFully(int lineIndex, std::span<const int> grid,
                                                             GameModel& model) {
    if (!tables_.prepare(model.currentHallModel().get(), kRule)) return std::nullopt;
    if (tables_.quiet(lineIndex, grid, model)) return std::nullopt;
    return evaluate(lineIndex, grid, model);
}

std::optional<LineResult> CombinationEngineType1::evaluate(int lineIndex, std::span<const int> grid,
                                                           GameModel& model) {
    LineTables::Summary s;
    if (!tables_.summary(lineIndex, grid, model, s)) return std::nullopt;
    int g = tables_.firstOf(s);
    if (g < 0 && !(s.any & LineTables::kMarkFactor)) return std::nullopt;
    int cells[LineTables::kMaxReels];
    tables_.cells(lineIndex, grid, cells);
    const size_t n = tables_.reels();
    if (g >= 0) {
        int64_t factor = tables_.substituteGroup(g) ? 1 : tables_.factorProduct(cells, n);
        std::optional<LineResult> out = newRecord(tables_, lineIndex);
        out->group = tables_.group(g).number;
        out->rew = tables_.group(g).pay * static_cast<double>(factor);
        if (factor > 1) out->multiplier = factor;
        return out;
    }
    // No group complete: the factor left by the last group tried pays by itself.
    int last = static_cast<int>(tables_.groupCount()) - 1;
    if (last < 0 || tables_.substituteGroup(last)) return std::nullopt;
    int64_t factor = tables_.factorProduct(cells, n);
    if (factor <= 1) return std::nullopt;
    std::optional<LineResult> out = newRecord(tables_, lineIndex);
    out->group = 100;
    out->rew = static_cast<double>(factor);
    out->multiplier = factor;
    return out;
}

bool CombinationEngineType1::checkIntrigue(GameModel& model) {
    if (!tables_.prepare(model.currentHallModel().get(), kRule) || tables_.reels() < 2) return false;
    const auto& grid = model.spinResultSymbolsIds();
    const double threshold = model.intrigueThreshold();
    const size_t shown = tables_.reels() - 1;
    int cells[LineTables::kMaxReels];
    for (int l = 0, played = playedLines(model, tables_); l < played; ++l) {
        if (!tables_.cells(l, grid, cells)) continue;
        int hit = tables_.forEachComplete(cells, shown, [&](int g) {
            int64_t factor = tables_.substituteGroup(g) ? 1 : tables_.factorProduct(cells, shown);
            return tables_.group(g).pay * static_cast<double>(factor) >= threshold;
        });
        if (hit >= 0) return true;
    }
    return false;
}
