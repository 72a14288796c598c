#pragma once
// The line-evaluation contract of every machine.
//
// An engine is made once per machine (CombinationEngine::getCombinationEngineByID)
// and serves normal play, free play, scenario pricing and the payout simulation.
// It owns none of its inputs; it reads them from the GameModel given at each call:
//   lines()            each line's grid cell indices from 0, one per reel
//   symbolGroups()     pay groups in number order 1, 2, 3 ... with their pays
//   reelsCount(), currentLines(), currentGameId(), rules()
//   random()           the only random source an engine may draw from
//   getRespinCombinations(), fillSymbolGrid()   for features that re-spin
//   intrigueThreshold()                         the machine's near-win threshold
// and it may keep prepared forms of the machine's tables, rebuilt when
// HallModel::tablesGeneration() changes (see LineTables).
//
// The grid is the flat 3 x reelsCount symbol ids of a spin, row-major:
// cell index = row * reelsCount + reel; row 0 is one position before each stop.
//
// Symbol ids: 0 empty, 1..99 ordinary, 100..199 multipliers, 997 scatter,
// 998 bonus, 999 wild. Pays are multiples of the spin's bet. A result numbers its
// line (`id`) and cells (`line`) from 1.
//
// Rules every engine keeps:
//   - checkLine is the hot path of the payout simulation: a line that yields
//     nothing must allocate nothing and touch no rt::Value or strings.
//   - nullopt means the line yields nothing; bad tables (a line off the grid, a
//     group without a row for a tested position) give nullopt, never a crash.
//   - random draws (bonus sectors, respin stops, rewinds) come from
//     model.random(), afresh on every call; checkIntrigue draws nothing.
//   - no state between calls besides constants and prepared tables.

#include <optional>
#include <span>

#include "model/game/slots/GameModel.h"
#include "slots/core/LineResult.h"
#include "slots/core/QuietLines.h"
#include "slots/core/SpinPays.h"

class ICombinationEngine {
public:
    virtual ~ICombinationEngine() = default;

    // Evaluates line `lineIndex` (from 0) on `grid`. A line that the engine has
    // already found quiet on this grid is answered here, without a call.
    std::optional<LineResult> checkLine(int lineIndex, std::span<const int> grid, GameModel& model) {
        const QuietLines& q = *quiet_;
        if (q.holds(grid, model) && static_cast<unsigned>(lineIndex) < QuietLines::kLines) {
            if (q.word[lineIndex] == 0) return std::nullopt;
            return evaluateKnown(lineIndex, grid, model);
        }
        return evaluateLine(lineIndex, grid, model);
    }

    // Lines 0 .. lines-1 of `grid` into `out` (cleared first): what that many
    // checkLine calls give, with the same draws in the same order. Returns the
    // spin's pay (SpinPays::pay). The payout simulation's path.
    virtual double evaluateSpin(std::span<const int> grid, GameModel& model, int lines, SpinPays& out) {
        out.clear();
        for (int l = 0; l < lines; ++l)
            if (auto r = checkLine(l, grid, model)) out.add(l, *r);
        return out.pay();
    }

    // The spin of `model`'s current stops: what evaluateSpin gives on their
    // grid (the model's grid buffer), with the same draws. The model's grid
    // buffer may be left as it was: the table engines make the grid of the
    // stops only where a line may yield, and into a buffer of their own. The
    // payout simulation's path.
    virtual double evaluateStops(GameModel& model, int lines, SpinPays& out) {
        return evaluateSpin(model.spinResultSymbolsIds(), model, lines, out);
    }

    // Whether mayYield tells quiet spins on `hall`'s current play mode (not
    // every bit set for want of tables).
    virtual bool tellsQuietStops(const HallModel& hall) const {
        (void)hall;
        return false;
    }
    // Which of `n` (at most 64) spins of five stops (spin i's at
    // stops[5i..5i+4], on `hall`'s current play mode) may yield: bit i for
    // spin i. A spin whose bit is clear pays nothing on any number of lines,
    // and evaluateStops would draw nothing for it. Every bit where the engine
    // cannot tell from the stops alone.
    virtual uint64_t mayYield(const HallModel& hall, const int* stops, size_t n) {
        (void)hall, (void)stops;
        return n >= 64 ? ~0ull : (1ull << n) - 1;
    }

    // Whether the current spin shows a near win on a selected line: the cells of
    // every reel but the last complete a group whose pay x factor is at least the
    // machine's intrigue threshold.
    virtual bool checkIntrigue(GameModel& model) = 0;

    // The machine that holds this engine. Only grids of models on it are
    // remembered as quiet, since only its table changes are told.
    virtual void setOwner(const HallModel* hall) { (void)hall; }
    // The owner's tables changed: nothing known of a grid still holds.
    virtual void forgetGrids() {}

protected:
    // checkLine for every line not known to be quiet.
    virtual std::optional<LineResult> evaluateLine(int lineIndex, std::span<const int> grid, GameModel& model) = 0;
    // The same for a line of the grid the record holds (see QuietLines::holds).
    virtual std::optional<LineResult> evaluateKnown(int lineIndex, std::span<const int> grid, GameModel& model) {
        return evaluateLine(lineIndex, grid, model);
    }
    // The engine's record of quiet lines; by default one that knows none.
    const QuietLines* quiet_ = &QuietLines::none();
};
