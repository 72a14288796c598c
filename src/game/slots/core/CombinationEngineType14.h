#pragma once
// Type 14, the bonus-wheel engine of machine 14: a two-digit id (10 .. 100) is a
// marked variant of the symbol of its tens digit; every id above 100 is a
// multiplier that stands in for any symbol of an ordinary group and multiplies
// by id - 100. A group pays when its rows match the first positions of the line
// (positions beyond its rows are not looked at). A line whose every id is 10 or
// more starts the wheel on a sector drawn at once; such a line may pay a group
// as well.

#include "slots/core/TableEngine.h"
#include "slots/core/WheelSectors.h"

class CombinationEngineType14 : public TableEngine<CombinationEngineType14> {
public:
    static constexpr int MULTIPLY_TYPE = 100;
    static constexpr int BONUS_TYPE = 10;
    static constexpr int SECTORS = WheelSectors::COUNT;

    bool checkIntrigue(GameModel& model) override;

    static int checkSymbol(int id) { return id >= BONUS_TYPE && id <= MULTIPLY_TYPE ? id / 10 : id; }
    // On the read id.
    static bool isMultiply(int id) { return id > MULTIPLY_TYPE; }
    // The positions from 1 of ids that all are 10 or more, else empty.
    static std::vector<int> checkBonusGame(std::span<const int> ids);

private:
    friend class TableEngine<CombinationEngineType14>;
    [[gnu::always_inline]] inline bool evaluate(int lineIndex, std::span<const int> grid, GameModel& model,
                                                LineResult& out);
    bool prepare(GameModel& model);
    // The wheel's sector for this line, drawn now; 0 (logged) when none.
    int calculateBonusReward(GameModel& model);

    WheelSectors wheel_;  // chances that are not numbers make the draw fail
};
