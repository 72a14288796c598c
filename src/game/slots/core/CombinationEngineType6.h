#pragma once
// Type 6, the rewind engine: groups pay as in type 1 (no multiplier-only pay),
// and every winning line draws 0 to 3 rewinds by the machine's rules, each
// rewind paying the line once more.

#include <array>

#include "slots/core/TableEngine.h"

class CombinationEngineType6 : public TableEngine<CombinationEngineType6> {
public:
    static constexpr int MULTIPLY_TYPE = 100;

    bool checkIntrigue(GameModel& model) override;

    using RewindRules = std::array<double, 3>;  // chance of exactly 1, 2, 3 rewinds
    static RewindRules rewindRulesFrom(const rt::Value& rules);
    // The rewind count for a two-decimal draw in [0, 1].
    static int rewindCountFor(double draw, const RewindRules& rules);

private:
    friend class TableEngine<CombinationEngineType6>;
    bool prepare(GameModel& model);
    [[gnu::always_inline]] inline bool evaluate(int lineIndex, std::span<const int> grid, GameModel& model,
                                                LineResult& out);

    const HallModel* rulesHall_ = nullptr;
    uint64_t rulesGeneration_ = 0;
    RewindRules rules_{};
};
