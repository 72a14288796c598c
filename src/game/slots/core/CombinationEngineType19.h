#pragma once
// Type 19: a group pays when its rows are found in order along the line, other
// symbols in between: at each position the group's next unmatched row is
// tried, its last row once past the end, and the matches must equal its rows.
// Multipliers 100 .. 199 stand in for any symbol of an ordinary group and
// multiply by id - 100, but an ordinary group needs at least one match that is
// no multiplier.

#include "slots/core/TableEngine.h"

class CombinationEngineType19 : public TableEngine<CombinationEngineType19> {
public:
    static constexpr int MULTIPLY_TYPE = 100;

    bool checkIntrigue(GameModel& model) override;

    static bool isMultiply(int id) { return id >= MULTIPLY_TYPE && id <= 199; }

private:
    friend class TableEngine<CombinationEngineType19>;
    bool prepare(GameModel& model);
    [[gnu::always_inline]] inline bool evaluate(int lineIndex, std::span<const int> grid, GameModel& model,
                                                LineResult& out);
    // The product of the factors of the cells that matched group g in order.
    int64_t orderedFactor(int g, const int* cells) const;

    LineTables intrigue_;  // by position (the last row reused), for the near win
};
