#pragma once
// Type 2: the last reel is a multiplier reel. Groups are matched on every reel
// but the last, with no substitutes; the last reel's multiplier 1xx multiplies
// the pay by xx.

#include "slots/core/ICombinationEngine.h"
#include "slots/core/LineTables.h"

class CombinationEngineType2 : public ICombinationEngine {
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
