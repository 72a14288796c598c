#pragma once
// Type 9: multipliers 100 .. 199 stand in for any symbol of an ordinary group
// and multiply by id - 100; a group pays when all its rows match, one per reel;
// a line that completes no group pays the factor of its multipliers. A win in
// one of the rewind groups draws 0 to 3 rewinds by the machine's rules, each
// paying the line once more.

#include <array>

#include "slots/core/CombinationEngineType6.h"
#include "slots/core/TableEngine.h"

class CombinationEngineType9 : public TableEngine<CombinationEngineType9> {
public:
    static constexpr int MULTIPLY_TYPE = 100;
    static constexpr std::array<int, 5> rewindGroups = {4, 5, 6, 7, 11};

    bool checkIntrigue(GameModel& model) override;

    static bool isMultiply(int id) { return id >= MULTIPLY_TYPE && id <= 199; }
    // The rewinds for a two-decimal draw won by group `group` (0 outside the
    // rewind groups).
    static int checkRewind(const CombinationEngineType6::RewindRules& rules, double chance, int group);

private:
    friend class TableEngine<CombinationEngineType9>;
    [[gnu::always_inline]] inline bool evaluate(int lineIndex, std::span<const int> grid, GameModel& model,
                                                LineResult& out);
    bool prepare(GameModel& model);

    CombinationEngineType6::RewindRulesCache rules_;
};
