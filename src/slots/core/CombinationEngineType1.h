#pragma once
// Type 1, the multiplier engine: multipliers 1xx stand in for any symbol of an
// ordinary group and multiply its pay by xx; a line that completes no group but
// holds multipliers pays their product.

#include "slots/core/ICombinationEngine.h"
#include "slots/core/LineTables.h"

class CombinationEngineType1 : public ICombinationEngine {
public:
    static constexpr int MULTIPLY_TYPE = 100;

    std::optional<LineResult> checkLine(int lineIndex, std::span<const int> grid, GameModel& model) override;
    bool checkIntrigue(GameModel& model) override;

    static const LineTables::Rule& rule();

private:
    // A line that may yield, kept out of line so that the common line's check
    // stays short.
    [[gnu::noinline]] std::optional<LineResult> checkFully(int lineIndex, std::span<const int> grid, GameModel& model);
    [[gnu::noinline]] std::optional<LineResult> evaluate(int lineIndex, std::span<const int> grid, GameModel& model);

    LineTables tables_;
};
