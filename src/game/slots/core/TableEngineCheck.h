#pragma once
// The check of a line that is not known to be quiet; included by each
// engine's source alone (see TableEngine.h).

#include <algorithm>
#include <cstdint>

#include "slots/core/TableEngine.h"

template <class Engine>
std::optional<LineResult> TableEngine<Engine>::evaluateLine(int lineIndex, std::span<const int> grid,
                                                            GameModel& model) {
    Engine& self = static_cast<Engine&>(*this);
    if (!self.prepare(model)) return std::nullopt;
    if (tables_.quiet(lineIndex, grid, model)) return std::nullopt;
    std::optional<LineResult> out(std::in_place);
    if (!self.evaluate(lineIndex, grid, model, *out)) out.reset();
    return out;
}

// The record holds this grid: the tables (and the engine's own prepared
// state, made with them) are ready for it.
template <class Engine>
std::optional<LineResult> TableEngine<Engine>::evaluateKnown(int lineIndex, std::span<const int> grid,
                                                             GameModel& model) {
    std::optional<LineResult> out(std::in_place);
    if (!static_cast<Engine&>(*this).evaluate(lineIndex, grid, model, *out)) out.reset();
    return out;
}

template <class Engine>
double TableEngine<Engine>::evaluateSpin(std::span<const int> grid, GameModel& model, int lines, SpinPays& out) {
    Engine& self = static_cast<Engine&>(*this);
    const QuietLines& q = tables_.quietLines();
    if (lines <= 0 || !self.prepare(model)) return ICombinationEngine::evaluateSpin(grid, model, lines, out);
    tables_.quiet(0, grid, model);  // works a new grid out; on the owner's buffer that fills the record
    if (!q.holds(grid, model)) return ICombinationEngine::evaluateSpin(grid, model, lines, out);
    out.clear();
    if (tables_.gridQuiet()) return 0;  // the usual grid: no line can yield
    const unsigned n = static_cast<unsigned>(lines), known = std::min(n, QuietLines::kLines);
    // Most lines of a grid that is not quiet have no word; past `known` they go through checkLine.
    unsigned l = 0;
    return passLines(
        grid, model, n, known,
        [&]() -> int {
            for (; l < known; ++l)
                if (q.word[l] != 0) return static_cast<int>(l++);
            return -1;
        },
        out);
}

template <class Engine>
template <class Live>
inline double TableEngine<Engine>::passLines(std::span<const int> grid, GameModel& model, unsigned n, unsigned rest,
                                             Live&& nextLive, SpinPays& out) {
    Engine& self = static_cast<Engine&>(*this);
    const QuietLines& q = tables_.quietLines();
    LineResult r;  // each live line's record, its pays cleared before
    numbered_ = false;
    for (int l; (l = nextLive()) >= 0;) {
        r.clearPays();
        if (self.evaluate(l, grid, model, r)) out.add(l, r);
        if (!q.holds(grid, model)) {  // the evaluation moved the grid: as checkLine would go on
            rest = static_cast<unsigned>(l) + 1;
            break;
        }
    }
    numbered_ = true;
    for (unsigned l = rest; l < n; ++l)
        if (auto c = checkLine(static_cast<int>(l), grid, model)) out.add(static_cast<int>(l), *c);
    return out.pay();
}

template <class Engine>
double TableEngine<Engine>::evaluateStops(GameModel& model, int lines, SpinPays& out) {
    const HallModel* hall = model.currentHallModel().get();
    // The usual spin: the tables ready for the machine, so that a quiet one
    // costs only the stops' test.
    if (lines > 0 && tables_.preparedFor(hall)) {
        const LineTables::StopsTest test = tables_.quietStops(*hall);
        if (test == LineTables::StopsTest::Quiet) {
            out.clear();
            return 0;
        }
        // Lines past the machine's never yield.
        const int played = std::min(lines, static_cast<int>(tables_.lineCount()));
        if (test == LineTables::StopsTest::Live) return stopsLive(model, played, out);
        if (test == LineTables::StopsTest::InOrder) return stopsInOrder(model, played, out);
        return stopsPrepared(model, played, out);
    }
    return stopsUnprepared(model, lines, out);
}

template <class Engine>
double TableEngine<Engine>::stopsLive(GameModel& model, int lines, SpinPays& out) {
    if (tables_.liveStops(*model.currentHallModel(), model) == LineTables::FromStops::Quiet) {
        out.clear();
        return 0;
    }
    return passStops(model, lines, out);
}

template <class Engine>
double TableEngine<Engine>::stopsInOrder(GameModel& model, int lines, SpinPays& out) {
    const HallModel& hall = *model.currentHallModel();
    if (tables_.inOrderStopsQuiet(hall)) {
        out.clear();
        return 0;
    }
    // The stops' grid, of the tables' own, worked out.
    tables_.workInOrderStops(hall, model);
    const std::span<const int> grid = tables_.stopGrid();
    if (!tables_.quietLines().holds(grid, model)) return evaluateSpin(model.spinResultSymbolsIds(), model, lines, out);
    return evaluateSpin(grid, model, lines, out);
}

template <class Engine>
double TableEngine<Engine>::stopsPrepared(GameModel& model, int lines, SpinPays& out) {
    const LineTables::FromStops pass = tables_.fromStops(*model.currentHallModel(), model);
    if (pass == LineTables::FromStops::Quiet) {
        out.clear();
        return 0;
    }
    if (pass == LineTables::FromStops::Worked) return passStops(model, lines, out);
    return evaluateSpin(model.spinResultSymbolsIds(), model, lines, out);
}

template <class Engine>
double TableEngine<Engine>::stopsUnprepared(GameModel& model, int lines, SpinPays& out) {
    Engine& self = static_cast<Engine&>(*this);
    if (lines <= 0) {
        out.clear();  // as evaluateSpin gives them: no line yields
        return 0;
    }
    // Tables that cannot tell a grid from its stops (evaluateSpin prepares them).
    if (!tables_.byStops()) return evaluateSpin(model.spinResultSymbolsIds(), model, lines, out);
    if (!self.prepare(model)) {
        out.clear();
        return 0;
    }
    lines = std::min(lines, static_cast<int>(tables_.lineCount()));  // lines past the machine's never yield
    return stopsPrepared(model, lines, out);
}

template <class Engine>
double TableEngine<Engine>::passStops(GameModel& model, int lines, SpinPays& out) {
    // The engine's own state, made with the tables.
    if (!static_cast<Engine&>(*this).prepare(model)) {
        out.clear();
        return 0;
    }
    const std::span<const int> grid = tables_.stopGrid();
    if (!tables_.quietLines().holds(grid, model)) return evaluateSpin(model.spinResultSymbolsIds(), model, lines, out);
    // evaluateSpin's pass, over the lines the stops left live.
    out.clear();
    const unsigned n = static_cast<unsigned>(lines);
    uint32_t live = tables_.stopLines() & (n >= 32 ? ~0u : (1u << n) - 1);
    return passLines(
        grid, model, n, n,
        [&live]() -> int {
            if (!live) return -1;
            const int l = __builtin_ctz(live);
            live &= live - 1;
            return l;
        },
        out);
}
