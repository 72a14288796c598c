#pragma once
// The frame every line engine shares. A line is first settled on the per-grid
// work of the engine's tables (the common, quiet line); any other line prepares
// the tables, and the engine's own rules, and goes to the engine's evaluate().
// An engine derives as `class X : public TableEngine<X>` and gives, for this
// base alone (friend), `bool prepare(GameModel&)` and `evaluate(...)`.

#include <optional>
#include <span>

#include "slots/core/ICombinationEngine.h"
#include "slots/core/LineTables.h"

template <class Engine>
class TableEngine : public ICombinationEngine {
public:
    std::optional<LineResult> checkLine(int lineIndex, std::span<const int> grid, GameModel& model) final {
        if (tables_.quietNow(lineIndex, grid, model)) return std::nullopt;  // the common line
        return toFull(lineIndex, grid, model);
    }

protected:
    LineTables tables_;

private:
    // Marked cold so that the common line's check saves no registers for it;
    // the work is done in checkFully, which is not.
    [[gnu::noinline, gnu::cold]] std::optional<LineResult> toFull(int lineIndex, std::span<const int> grid,
                                                                 GameModel& model) {
        return checkFully(lineIndex, grid, model);
    }
    // Kept out of line so that the common line's check stays short.
    [[gnu::noinline]] std::optional<LineResult> checkFully(int lineIndex, std::span<const int> grid, GameModel& model) {
        Engine& self = static_cast<Engine&>(*this);
        if (!self.prepare(model)) return std::nullopt;
        if (tables_.quiet(lineIndex, grid, model)) return std::nullopt;
        return self.evaluate(lineIndex, grid, model);
    }
};
