#pragma once
// Type 6, the rewind engine: groups pay as in type 1 (no multiplier-only pay),
// and every winning line draws 0 to 3 rewinds by the machine's rules, each
// rewind paying the line once more.

#include <array>

#include "slots/core/ICombinationEngine.h"
#include "slots/core/LineTables.h"

class CombinationEngineType6 : public ICombinationEngine {
public:
    static constexpr int MULTIPLY_TYPE = 100;

    std::optional<LineResult> checkLine(int lineIndex, std::span<const int> grid, GameModel& model) override;
    bool checkIntrigue(GameModel& model) override;

    using RewindRules = std::array<double, 3>;  // chance of exactly 1, 2, 3 rewinds
    static RewindRules rewindRulesFrom(const rt::Value& rules);
    // The rewind count for a two-decimal draw in [0, 1].
    static int rewindCountFor(double draw, const RewindRules& rules);

private:
    bool prepare(GameModel& model);
    // A line that may yield, kept out of line so that the common line's check
    // stays short.
    [[gnu::noinline]] std::optional<LineResult> checkFully(int lineIndex, std::span<const int> grid, GameModel& model);
    [[gnu::noinline]] std::optional<LineResult> evaluate(int lineIndex, std::span<const int> grid, GameModel& model);

    LineTables tables_;
    const HallModel* rulesHall_ = nullptr;
    uint64_t rulesGeneration_ = 0;
    RewindRules rules_{};
};
