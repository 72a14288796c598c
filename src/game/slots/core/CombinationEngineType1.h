#pragma once
// Type 1, the multiplier engine: multipliers 1xx stand in for any symbol of an
// ordinary group and multiply its pay by xx; a line that completes no group but
// holds multipliers pays their product.

#include "slots/core/TableEngine.h"

class CombinationEngineType1 : public TableEngine<CombinationEngineType1> {
public:
    static constexpr int MULTIPLY_TYPE = 100;

    bool checkIntrigue(GameModel& model) override;

    static const LineTables::Rule& rule();

private:
    friend class TableEngine<CombinationEngineType1>;
    bool prepare(GameModel& model);
    [[gnu::always_inline]] inline bool evaluate(int lineIndex, std::span<const int> grid, GameModel& model,
                                                LineResult& out);
};
