#pragma once
// Type 4, the wild engine: the wild 999 stands in for any symbol of a group that
// is not a wild group. No multipliers.

#include "slots/core/ICombinationEngine.h"
#include "slots/core/LineTables.h"

class CombinationEngineType4 : public ICombinationEngine {
public:
    static constexpr int WILD_TYPE = 999;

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
