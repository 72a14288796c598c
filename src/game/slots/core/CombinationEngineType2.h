#pragma once
// Type 2: the last reel is a multiplier reel. Groups are matched on every reel
// but the last, with no substitutes; the last reel's multiplier 1xx multiplies
// the pay by xx.

#include "slots/core/TableEngine.h"

class CombinationEngineType2 : public TableEngine<CombinationEngineType2> {
public:
    static constexpr int MULTIPLY_TYPE = 100;

    bool checkIntrigue(GameModel& model) override;

    static const LineTables::Rule& rule();

private:
    friend class TableEngine<CombinationEngineType2>;
    bool prepare(GameModel& model);
    [[gnu::always_inline]] inline bool evaluate(int lineIndex, std::span<const int> grid, GameModel& model,
                                                LineResult& out);
};
