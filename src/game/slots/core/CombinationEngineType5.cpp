/*
 * Evaluates a line in two ways: a full line of bonus symbols draws a wheel sector, and any other
 * line pays its first complete group times the factor of its multipliers. The rule table tells the
 * line tables how cells match and which mark may start the wheel. Both evaluate and checkIntrigue
 * rely on prepare having brought the tables and the wheel up to date with the current hall.
 */
#include "slots/core/CombinationEngineType5.h"

#include <cmath>

#include "engine/debug/Debug.h"
#include "slots/core/EngineSupport.h"
#include "slots/core/TableEngineCheck.h"

using namespace engine_support;

namespace {
// Set by the rule on id 998 alone. As the rule's yieldIfAll it must be on every cell of the line,
// so four bonus symbols out of five start nothing.
constexpr uint8_t kBonusMark = LineTables::kMarkOwn;
constexpr LineTables::Rule kRule{
    [](const SymbolGroup& g, bool multiplierGroup, size_t pos, int id) {
        if (id == 0 || g.rows.empty()) return false;
        // Positions past the last row reuse it: with 3 rows, positions 3 and 4 are tested against
        // row 2. The empty check has to come first, since size() - 1 would wrap around on no rows.
        size_t row = std::min(pos, g.rows.size() - 1);
        return g.rowHolds(row, id) || (!multiplierGroup && isMultiplier(id));
    },
    opensWithMultiplier,
    multiplierFactor,
    [](int id) -> uint8_t { return id == CombinationEngineType5::BONUS_TYPE ? kBonusMark : 0; },
    LineTables::Match::Count,
    0,
    nullptr,
    0,
    kBonusMark,  // a line of bonus symbols starts the wheel
};
}  // namespace

const LineTables::Rule& CombinationEngineType5::rule() { return kRule; }

std::vector<int> CombinationEngineType5::checkBonusGame(std::span<const int> cells) {
    std::vector<int> reels;
    for (size_t j = 0; j < cells.size(); ++j) {
        // One other symbol discards the numbers gathered so far: 998, 998, 5 gives an empty list,
        // not 1, 2. An empty line gives an empty list too.
        if (cells[j] != BONUS_TYPE) return {};
        reels.push_back(static_cast<int>(j) + 1);
    }
    return reels;
}

int CombinationEngineType5::sectorForPoint(const Sectors& sectors, double point) {
    int sector = WheelSectors::sectorForPoint(sectors, point);
    if (sector == 0) Debug::error("wrong in calculating result of bonus(CombinationEngineType5); no bonus");
    return sector;
}

bool CombinationEngineType5::prepare(GameModel& model) {
    const HallModel* hall = model.currentHallModel().get();
    // The wheel is refreshed only once the tables have accepted the hall.
    if (!tables_.prepare(hall, kRule)) return false;
    wheel_.refresh(hall, WheelSectors::BadChance::Zero);
    return true;
}

size_t CombinationEngineType5::countGroup(int g, const int* cells, size_t count, int64_t& factor) const {
    size_t matched = 0;
    factor = 1;
    bool multiplierGroup = tables_.substituteGroup(g);
    for (size_t j = 0; j < count; ++j)
        if (tables_.countsAt(j, cells[j], g)) {
            ++matched;
            // Multipliers multiply together: 102 and 103 in an ordinary group give 6. In a
            // multiplier group they are the group's own symbols, so the factor stays 1.
            if (!multiplierGroup) factor *= tables_.factor(cells[j]);
        }
    return matched;
}

bool CombinationEngineType5::evaluate(int lineIndex, std::span<const int> grid, GameModel& model, LineResult& out) {
    // A line of bonus symbols, or the first group whose count of counting
    // positions equals its row count.
    using Line = SummaryLine<kRule.yieldIfAny, kRule.yieldIfAll>;
    return yieldOf<Line>(out, lineIndex, grid, model, [&](LineResult& r, const Line& line) {
        // Must come before the group is used: a line let in by the bonus mark alone has group -1.
        // A bonus line never falls through to a group pay, even when no sector is drawn.
        if (line.s.all & kBonusMark) {
            const int sector = wheel_.draw(model.random().uniform());
            // The rules have no sector 0: such a line starts no wheel.
            if (sector == 0) {
                Debug::error("wrong in calculating result of bonus(CombinationEngineType5); no bonus");
                return false;
            }
            r.bonus = true;
            r.winSector = sector;
            r.bRew = wheel_.reward(sector);
            // The win is carried by bRew; the line itself pays nothing.
            r.rew = 0;
            return true;
        }
        int64_t factor = 1;
        // Called for the factor only; the summary has already found the group complete, so the
        // count is dropped.
        countGroup(line.group(), line.s.cells, tables_.reels(), factor);
        payGroup(r, line.group(), factor);
        return true;
    });
}

bool CombinationEngineType5::checkIntrigue(GameModel& model) {
    // With one reel no cell would be shown, and the all-bonus test below holds for an empty range,
    // so every readable line would count as a near win.
    if (!prepare(model) || tables_.reels() < 2) return false;
    return anyStoppedLine(tables_, model, [this](const int* cells, size_t shown, double threshold) {
        if (std::all_of(cells, cells + shown, [](int id) { return id == BONUS_TYPE; })) return true;
        for (int g = 0, count = static_cast<int>(tables_.groupCount()); g < count; ++g) {
            int64_t factor = 1;
            if (countGroup(g, cells, shown, factor) == shown &&
                tables_.group(g).pay * static_cast<double>(factor) >= threshold)
                return true;
        }
        return false;
    });
}

template class TableEngine<CombinationEngineType5>;
