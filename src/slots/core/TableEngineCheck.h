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
