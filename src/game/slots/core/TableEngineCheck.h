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
    unsigned rest = known;  // the lines from here on go through checkLine
    LineResult r;           // each live line's record, its pays cleared before
    numbered_ = false;
    for (unsigned l = 0; l < known; ++l) {
        if (q.word[l] == 0) continue;  // most lines of a grid that is not quiet
        r.clearPays();
        if (self.evaluate(static_cast<int>(l), grid, model, r)) out.add(static_cast<int>(l), r);
        if (!q.holds(grid, model)) {  // the evaluation moved the grid: as checkLine would go on
            rest = l + 1;
            break;
        }
    }
    numbered_ = true;
    for (unsigned l = rest; l < n; ++l)
        if (auto r = checkLine(static_cast<int>(l), grid, model)) out.add(static_cast<int>(l), *r);
    return out.pay();
}

template <class Engine>
double TableEngine<Engine>::evaluateStops(GameModel& model, int lines, SpinPays& out) {
    if (lines > 0 && static_cast<Engine&>(*this).prepare(model) && tables_.stopsQuiet()) {
        out.clear();  // as evaluateSpin leaves a quiet grid
        return 0;
    }
    return TableEngine::evaluateSpin(model.spinResultSymbolsIds(), model, lines, out);
}
