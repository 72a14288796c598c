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
};
}  // namespace

const LineTables::Rule& CombinationEngineType1::rule() { return kRule; }

std::optional<LineResult> CombinationEngineType1::checkLine(int lineIndex, std::span<const int> grid,
                                                            GameModel& model) {
    if (!tables_.prepare(model.currentHallModel().get(), kRule)) return std::nullopt;
    int cells[LineTables::kMaxReels];
    if (!tables_.cells(lineIndex, grid, cells)) return std::nullopt;
    const size_t n = tables_.reels();
    int g = tables_.firstComplete(cells, n);
    if (g >= 0) {
        int64_t factor = tables_.substituteGroup(g) ? 1 : tables_.factorProduct(cells, n);
        LineResult r = lineRecord(tables_, lineIndex);
        r.group = tables_.group(g).number;
        r.rew = tables_.group(g).pay * static_cast<double>(factor);
        if (factor > 1) r.multiplier = factor;
        return r;
    }
    // No group complete: the factor left by the last group tried pays by itself.
    int last = static_cast<int>(tables_.groupCount()) - 1;
    if (last < 0 || tables_.substituteGroup(last)) return std::nullopt;
    int64_t factor = tables_.factorProduct(cells, n);
    if (factor <= 1) return std::nullopt;
    LineResult r = lineRecord(tables_, lineIndex);
    r.group = 100;
    r.rew = static_cast<double>(factor);
    r.multiplier = factor;
    return r;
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
