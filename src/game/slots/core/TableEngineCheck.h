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
    return self.evaluate(lineIndex, grid, model);
}

// The record holds this grid: the tables (and the engine's own prepared
// state, made with them) are ready for it.
template <class Engine>
std::optional<LineResult> TableEngine<Engine>::evaluateKnown(int lineIndex, std::span<const int> grid,
                                                             GameModel& model) {
    return static_cast<Engine&>(*this).evaluate(lineIndex, grid, model);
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
    for (unsigned base = 0; base < known && rest == known; base += 64) {
        const unsigned end = std::min(known, base + 64);
        uint64_t live = 0;
        for (unsigned l = base; l < end; ++l) live |= static_cast<uint64_t>(q.word[l] != 0) << (l - base);
        while (live) {
            const int l = static_cast<int>(base) + __builtin_ctzll(live);
            live &= live - 1;
            if (auto r = self.evaluate(l, grid, model)) out.add(l, *r);
            if (!q.holds(grid, model)) {  // the evaluation moved the grid: as checkLine would go on
                rest = static_cast<unsigned>(l) + 1;
                break;
            }
        }
    }
    for (unsigned l = rest; l < n; ++l)
        if (auto r = checkLine(static_cast<int>(l), grid, model)) out.add(static_cast<int>(l), *r);
    return out.pay();
}
