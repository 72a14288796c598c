/*
 * Pays groups and multipliers like a multiplier engine, and adds respins, for which one reel is
 * held and the line is evaluated again on new stops. checkLine first uses the line summary to drop
 * lines that can yield nothing, then reads the cells, settles the respin count and asks
 * checkCombination for the line's own pay. The same checkCombination prices each respin grid, and
 * those results are stored as nested records in the first one.
 */
#include "slots/core/CombinationEngineType3.h"

#include <algorithm>

#include "slots/core/EngineSupport.h"

using namespace engine_support;

// The result 0 means no multiplier; the rule raises it to 1 so that a plain symbol leaves a
// product unchanged.
int CombinationEngineType3::multiplyCoefficient(int id) {
    switch (id) {
        case 102: return 2;
        case 112: return 2;
        case 113: return 3;
        case 114: return 4;
        case 115: return 5;
        default: return 0;
    }
}

// Machine 13 grants one respin for any respin symbol. Elsewhere the count runs against the
// coefficient: 112 doubles and grants 3, while 114 multiplies by 4 and grants 1.
int CombinationEngineType3::respinsValue(int id, int machineId) {
    if (!isRespin(id)) return 0;
    if (machineId == 13) return 1;
    switch (id) {
        case 112: return 3;
        case 113: return 2;
        case 114: return 1;
        default: return 0;
    }
}

namespace {
constexpr uint8_t kRespinMark = LineTables::kMarkOwn;
constexpr LineTables::Rule kRule{
    [](const SymbolGroup& g, bool multiplierGroup, size_t pos, int id) {
        return id != 0 && (g.rowHolds(pos, id) || (!multiplierGroup && CombinationEngineType3::isMultiply(id)));
    },
    [](const SymbolGroup& g) { return g.firstId() > CombinationEngineType3::MULTIPLY_TYPE; },
    [](int id) { return std::max(1, CombinationEngineType3::multiplyCoefficient(id)); },
    [](int id) -> uint8_t { return CombinationEngineType3::isRespin(id) ? kRespinMark : 0; },
};
}  // namespace

const LineTables::Rule& CombinationEngineType3::rule() { return kRule; }

// Depends on the given cells and the prepared tables alone and starts no respins, so a respin grid
// priced here cannot trigger further ones.
std::optional<LineResult> CombinationEngineType3::checkCombination(int lineIndex, const int* cells) const {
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
    int last = static_cast<int>(tables_.groupCount()) - 1;
    if (last < 0 || tables_.substituteGroup(last)) return std::nullopt;
    // Cells with 113 and 114 and no complete group give 3 * 4 = 12, paid as rew 12 under group
    // 100. A product of 1 pays nothing.
    int64_t factor = tables_.factorProduct(cells, n);
    if (factor <= 1) return std::nullopt;
    LineResult r = lineRecord(tables_, lineIndex);
    r.group = 100;
    r.rew = static_cast<double>(factor);
    r.multiplier = factor;
    return r;
}

std::optional<LineResult> CombinationEngineType3::checkLine(int lineIndex, std::span<const int> grid,
                                                            GameModel& model) {
    if (!tables_.prepare(model.currentHallModel().get(), kRule)) return std::nullopt;
    LineTables::Summary s;
    if (!tables_.summary(lineIndex, grid, model, s)) return std::nullopt;
    // The respin mark has to be tested as well, because a line can win respins without a complete
    // group or a multiplier.
    if (tables_.firstOf(s) < 0 && !(s.any & (LineTables::kMarkFactor | kRespinMark))) return std::nullopt;
    int cells[LineTables::kMaxReels] = {};
    if (!tables_.cells(lineIndex, grid, cells)) return std::nullopt;
    const size_t n = tables_.reels();

    // The respin symbol on the latest reel decides the count and the held reel.
    int respinCount = 0, heldReel = -1;
    for (size_t j = 0; j < n; ++j)
        if (isRespin(cells[j])) {
            // Later reels overwrite earlier ones. With 112 on the second reel and 114 on the
            // fourth, a machine other than 13 gets 1 respin and heldReel 3.
            respinCount = respinsValue(cells[j], model.currentGameId());
            heldReel = static_cast<int>(j);
        }

    std::optional<LineResult> result = checkCombination(lineIndex, cells);
    if (respinCount <= 0) return result;

    // A line that wins respins yields a record even when it pays nothing itself,
    // so the respins are shown and reported.
    if (!result) result = lineRecord(tables_, lineIndex);
    result->respinCount = respinCount;
    for (auto& stops : model.getRespinCombinations(heldReel, respinCount)) {
        // The stops must fill the grid before they are moved into the entry below. A separate grid
        // keeps the spin's own symbols intact.
        model.fillSymbolGrid(stops, respinGrid_);
        int respinCells[LineTables::kMaxReels] = {};
        std::optional<LineResult> entry;
        if (tables_.cells(lineIndex, respinGrid_, respinCells)) entry = checkCombination(lineIndex, respinCells);
        // A respin that pays nothing still gets an entry, so its stops are not lost from the list.
        if (!entry) entry = lineRecord(tables_, lineIndex);
        entry->spinResult_1_line = std::move(stops);
        result->respins.push_back(std::move(*entry));
    }
    return result;
}
