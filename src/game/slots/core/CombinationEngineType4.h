#pragma once
// Type 4, the wild engine: the wild 999 stands in for any symbol of a group that
// is not a wild group. No multipliers.

#include "slots/core/TableEngine.h"

class CombinationEngineType4 : public TableEngine<CombinationEngineType4> {
public:
    static constexpr int WILD_TYPE = 999;

    bool checkIntrigue(GameModel& model) override;

    static const LineTables::Rule& rule();

private:
    friend class TableEngine<CombinationEngineType4>;
    bool prepare(GameModel& model);
    [[gnu::always_inline]] inline bool evaluate(int lineIndex, std::span<const int> grid, GameModel& model,
                                                LineResult& out);
};
