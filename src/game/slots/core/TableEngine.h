#pragma once
// The frame every line engine shares. A line that the engine's tables found
// quiet on the grid is answered by ICombinationEngine::checkLine without a
// call; any other line prepares the tables, works the grid out if it is new,
// and goes to the engine's evaluate(). An engine derives as
// `class X : public TableEngine<X>` and gives, for this base alone (friend),
// `bool prepare(GameModel&)` and `evaluate(...)`; its source includes
// TableEngineCheck.h and instantiates `template class TableEngine<X>;`, so
// that evaluate() is compiled into the one check. An evaluate() is the
// engine's part of yieldOf(): what a line that may yield pays.

#include <optional>
#include <span>

#include "slots/core/EngineSupport.h"
#include "slots/core/ICombinationEngine.h"
#include "slots/core/LineTables.h"

template <class Engine>
class TableEngine : public ICombinationEngine {
public:
    TableEngine(const TableEngine&) = delete;  // quiet_ points into tables_
    TableEngine& operator=(const TableEngine&) = delete;

    // The grid worked out once, then only the lines that may yield evaluated.
    double evaluateSpin(std::span<const int> grid, GameModel& model, int lines, SpinPays& out) final;
    // A quiet grid told from the stops; any other made and evaluated.
    double evaluateStops(GameModel& model, int lines, SpinPays& out) final;
    // The stops' quiet test over a block of spins, on tables ready for the machine.
    bool tellsQuietStops(const HallModel& hall) const final {
        return tables_.preparedFor(&hall) && tables_.tellsQuietStops(hall);
    }
    uint64_t mayYield(const HallModel& hall, const int* stops, size_t n) final {
        if (!tables_.preparedFor(&hall)) return ICombinationEngine::mayYield(hall, stops, n);
        return tables_.mayYield(hall, stops, n);
    }

protected:
    TableEngine() { quiet_ = &tables_.quietLines(); }

    void setOwner(const HallModel* hall) final { tables_.setOwner(hall); }
    void forgetGrids() final { tables_.forgetGrid(); }

    // The frame of every evaluation: the line read as a `Line`
    // (engine_support::SummaryLine or MultiplierLine) and false when it cannot
    // yield; else `out` (a fresh record, or on the spin pass one with only its
    // pays cleared) numbered unless on the spin pass, which reads no numbers,
    // and handed to `fill(out, line)`, which gives false when the line yields
    // nothing after all.
    template <class Line, class Fill>
    [[gnu::always_inline]] bool yieldOf(LineResult& out, int lineIndex, std::span<const int> grid,
                                        const GameModel& model, Fill&& fill) {
        Line line;
        if (!line.read(tables_, lineIndex, grid, model) || !line.mayYield()) return false;
        if (numbered_) engine_support::setLine(out, tables_, lineIndex);
        return fill(out, line);
    }
    // A record's pay: group g times `factor`, which it shows when above 1.
    void payGroup(LineOutcome& r, int g, int64_t factor) const {
        r.group = tables_.group(g).number;
        r.rew = tables_.group(g).pay * static_cast<double>(factor);
        if (factor > 1) r.multiplier = factor;
    }

    LineTables tables_;

private:
    // False while evaluateSpin evaluates into its own record.
    bool numbered_ = true;

    // The spin pass: the lines `nextLive` hands out (-1 ends them) evaluated
    // into one record, then checkLine from `rest` up to `n`, or from the line
    // after one whose evaluation moved the grid.
    template <class Live>
    [[gnu::always_inline]] inline double passLines(std::span<const int> grid, GameModel& model, unsigned n,
                                                   unsigned rest, Live&& nextLive, SpinPays& out);

    // evaluateStops where the tables are not ready for the machine.
    [[gnu::noinline, gnu::cold]] double stopsUnprepared(GameModel& model, int lines, SpinPays& out);
    // evaluateStops after stops that the quiet test did not find quiet.
    [[gnu::noinline]] double stopsLive(GameModel& model, int lines, SpinPays& out);
    // evaluateStops on in-order tables ready for the machine.
    [[gnu::noinline]] double stopsInOrder(GameModel& model, int lines, SpinPays& out);
    // evaluateStops on tables ready for the machine, after the quiet test.
    [[gnu::noinline]] double stopsPrepared(GameModel& model, int lines, SpinPays& out);
    // evaluateStops after stops that the tables worked out (see LineTables::fromStops).
    [[gnu::noinline]] double passStops(GameModel& model, int lines, SpinPays& out);

    std::optional<LineResult> evaluateLine(int lineIndex, std::span<const int> grid, GameModel& model) final;
    std::optional<LineResult> evaluateKnown(int lineIndex, std::span<const int> grid, GameModel& model) final;
};
