#pragma once
// Type 8: every id from 100 is a multiplier, read as its hundred (201 and 299
// count as 200) with the hundreds digit as its factor; multipliers stand in for
// any symbol of an ordinary group. A group pays when every reel matches.

#include "slots/core/TableEngine.h"

class CombinationEngineType8 : public TableEngine<CombinationEngineType8> {
public:
    static constexpr int MULTIPLY_TYPE = 100;

    bool checkIntrigue(GameModel& model) override;

    // The id as matched: an id from 100 is cut to its hundred.
    static int readId(int id) { return id >= MULTIPLY_TYPE ? id / 100 * 100 : id; }
    // On the read id.
    static bool isMultiply(int id) { return id >= MULTIPLY_TYPE; }
    static int factorOf(int id);

private:
    friend class TableEngine<CombinationEngineType8>;
    bool prepare(GameModel& model);
    [[gnu::always_inline]] inline bool evaluate(int lineIndex, std::span<const int> grid, GameModel& model,
                                                LineResult& out);
};
