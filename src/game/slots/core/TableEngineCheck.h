#pragma once
// The check of a line that is not known to be quiet; included by each
// engine's source alone (see TableEngine.h).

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
