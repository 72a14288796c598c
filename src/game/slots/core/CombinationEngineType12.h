#pragma once
// Type 12: a two-digit id (10 .. 100) is a marked variant of the symbol of its
// tens digit (100 reads as 10, a plain symbol); multipliers 101 .. 199 stand in
// for any symbol of an ordinary group and multiply by id - 100. A group pays
// when every reel matches; a line that completes no group pays the factor of
// its multipliers.

#include "slots/core/TableEngine.h"

class CombinationEngineType12 : public TableEngine<CombinationEngineType12> {
public:
    static constexpr int MULTIPLY_TYPE = 100;
    static constexpr int SLIDE_TYPE = 10;

    bool checkIntrigue(GameModel& model) override;

    static int prepareSymbolId(int id) { return id >= SLIDE_TYPE && id <= MULTIPLY_TYPE ? id / 10 : id; }
    static bool isMultiply(int id) { return id >= MULTIPLY_TYPE && id <= 199; }

private:
    friend class TableEngine<CombinationEngineType12>;
    bool prepare(GameModel& model);
    [[gnu::always_inline]] inline bool evaluate(int lineIndex, std::span<const int> grid, GameModel& model,
                                                LineResult& out);
};
