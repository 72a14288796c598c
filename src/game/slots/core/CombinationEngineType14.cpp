/*
 * Evaluates lines that can pay a group, start the bonus wheel, or do both. The rule marks ids of
 * 10 or more, so a line made up of them reaches evaluate even without a complete group. The wheel
 * is refreshed from the same hall as the tables, and prepare must succeed before a sector is
 * drawn.
 */
#include "slots/core/CombinationEngineType14.h"

#include <cmath>

#include "engine/debug/Debug.h"
#include "slots/core/EngineSupport.h"
#include "slots/core/TableEngineCheck.h"

using namespace engine_support;

namespace {
constexpr uint8_t kBonusMark = LineTables::kMarkOwn;  // an id of 10 or more, as drawn

constexpr LineTables::Rule kRule{
    [](const SymbolGroup& g, bool multiplierGroup, size_t pos, int id) {
        if (pos >= g.rows.size()) return true;  // no row here: the position is skipped
        // 57 is matched as 5, but the bonus mark below is taken from the id as drawn, so the same
        // cell can serve both a group and the wheel.
        int r = CombinationEngineType14::checkSymbol(id);
        return r != 0 && (g.rowHolds(pos, r) || (!multiplierGroup && CombinationEngineType14::isMultiply(r)));
    },
    [](const SymbolGroup& g) { return CombinationEngineType14::isMultiply(g.firstId()); },
    [](int id) { return excessFactor(CombinationEngineType14::checkSymbol(id)); },
    [](int id) -> uint8_t { return id >= CombinationEngineType14::BONUS_TYPE ? kBonusMark : 0; },
    LineTables::Match::Every,
    0,
    // Matches must equal the group's rows: a group of no rows, or of more rows
    // than the line has positions, never pays.
    [](const SymbolGroup& g, size_t reels) { return !g.rows.empty() && g.rows.size() <= reels; },
    0,
    kBonusMark,
};
}  // namespace

std::vector<int> CombinationEngineType14::checkBonusGame(std::span<const int> ids) {
    std::vector<int> positions;
    for (size_t j = 0; j < ids.size(); ++j) {
        // One id below 10 discards the positions gathered so far: 12, 7, 30 gives an empty list,
        // while 12, 100, 105 gives 1, 2, 3.
        if (ids[j] < BONUS_TYPE) return {};
        positions.push_back(static_cast<int>(j) + 1);
    }
    return positions;
}

bool CombinationEngineType14::prepare(GameModel& model) {
    const HallModel* hall = model.currentHallModel().get();
    if (!tables_.prepare(hall, kRule)) return false;
    // Refreshed only once the tables are ready; without them prepare fails and no line is
    // evaluated.
    wheel_.refresh(hall, WheelSectors::BadChance::NotANumber);
    return true;
}

int CombinationEngineType14::calculateBonusReward(GameModel& model) {
    // Takes one number from the model's random source per bonus line, so adding or moving a call
    // shifts the later draws.
    int sector = wheel_.draw(model.random().uniform());
    // The rules have no sector 0: the line then starts no wheel.
    if (sector == 0) Debug::error("wrong in calculating result of bonus(CombinationEngineType14); no bonus");
    return sector;
}

bool CombinationEngineType14::evaluate(int lineIndex, std::span<const int> grid, GameModel& model, LineResult& out) {
    using Line = SummaryLine<kRule.yieldIfAny, kRule.yieldIfAll>;
    return yieldOf<Line>(out, lineIndex, grid, model, [&](LineResult& r, const Line& line) {
        bool bonus = false;
        if (line.s.all & kBonusMark) {
            int sector = calculateBonusReward(model);
            if (sector > 0) {
                bonus = true;
                r.bonus = true;
                r.winSector = sector;
                r.bRew = wheel_.reward(sector);
                // Cleared before the group step, so that a group completed on the same line can
                // still set its pay.
                r.rew = 0;
            }
        }
        const int g = line.group();
        // Without a group the line yields a record only if a sector was drawn; after a failed draw
        // it yields nothing.
        if (g < 0) return bonus;
        const size_t rows = tables_.group(g).rows.size();
        // Only the cells under the group's rows multiply: with 3 rows on a 5-reel line, a 105 on
        // the fourth reel leaves the pay alone.
        payGroup(r, g, tables_.substituteGroup(g) ? 1 : tables_.factorProduct(line.s.cells, rows));
        return true;
    });
}

bool CombinationEngineType14::checkIntrigue(GameModel& model) {
    if (!prepare(model) || tables_.reels() < 2) return false;
    return anyStoppedLine(tables_, model, [this](const int* cells, size_t shown, double threshold) {
        // Stopped reels that could still complete a bonus line count as a near win whatever the
        // threshold.
        if (std::all_of(cells, cells + shown, [](int id) { return id >= BONUS_TYPE; })) return true;
        // A group whose rows all lie on the stopped reels and match there.
        return tables_.forEachComplete(cells, shown, [&](int g) {
            const size_t rows = tables_.group(g).rows.size();
            if (rows == 0 || rows > shown) return false;
            int64_t factor = tables_.substituteGroup(g) ? 1 : tables_.factorProduct(cells, rows);
            return tables_.group(g).pay * static_cast<double>(factor) >= threshold;
        }) >= 0;
    });
}

template class TableEngine<CombinationEngineType14>;
