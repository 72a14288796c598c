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

bool CombinationEngineType1::prepare(GameModel& model) { return tables_.prepare(model.currentHallModel().get(), kRule); }

std::optional<LineResult> CombinationEngineType1::evaluate(int lineIndex, std::span<const int> grid,
                                                           GameModel& model) {
    std::optional<LineResult> out(std::in_place);  // the one return value, made in place
    LineTables::Summary s;
    if (!tables_.summary(lineIndex, grid, model, s)) {
        out.reset();
        return out;
    }
    const int g = tables_.firstOf(s);
    if (g < 0 && !(s.any & LineTables::kMarkFactor)) {
        out.reset();
        return out;
    }
    if (g >= 0) {
        const int64_t factor = tables_.substituteGroup(g) ? 1 : tables_.lineFactor(s);
        setLine(*out, tables_, lineIndex);
        out->group = tables_.group(g).number;
        out->rew = tables_.group(g).pay * static_cast<double>(factor);
        if (factor > 1) out->multiplier = factor;
        return out;
    }
    // No group complete: the factor left by the last group tried pays by itself.
    const int last = static_cast<int>(tables_.groupCount()) - 1;
    if (last < 0 || tables_.substituteGroup(last)) {
        out.reset();
        return out;
    }
    const int64_t factor = tables_.lineFactor(s);  // s.any has kMarkFactor here
    if (factor <= 1) {
        out.reset();
        return out;
    }
    setLine(*out, tables_, lineIndex);
    out->group = 100;
    out->rew = static_cast<double>(factor);
    out->multiplier = factor;
    return out;
}

bool CombinationEngineType1::checkIntrigue(GameModel& model) {
    if (!tables_.prepare(model.currentHallModel().get(), kRule) || tables_.reels() < 2) return false;
    return intrigueOnStoppedReels(tables_, model);
}
