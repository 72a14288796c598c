#pragma once
// Type 5, the bonus-wheel engine: a line of bonus symbols 998 starts the wheel on
// a sector drawn at once by the machine's rules; otherwise groups pay as in
// type 1, a group matching exactly as many positions as it has rows (its last row
// serves the positions beyond).

#include "slots/core/TableEngine.h"
#include "slots/core/WheelSectors.h"

class CombinationEngineType5 : public TableEngine<CombinationEngineType5> {
public:
    static constexpr int SECTORS = WheelSectors::COUNT;
    static constexpr int MULTIPLY_TYPE = 100;
    static constexpr int BONUS_TYPE = 998;

    bool checkIntrigue(GameModel& model) override;

    // The reel numbers from 1 of a line whose every cell is 998, else empty.
    static std::vector<int> checkBonusGame(std::span<const int> cells);

    using Sectors = WheelSectors::Sectors;
    // The wheel's sector for a point; 0, with an error logged, when rounding
    // leaves no sector.
    static int sectorForPoint(const Sectors& sectors, double point);

    static const LineTables::Rule& rule();

private:
    friend class TableEngine<CombinationEngineType5>;
    // Counts positions 0 .. count-1 against group g, its last row reused; the
    // factor of the counted positions goes to `factor`.
    size_t countGroup(int g, const int* cells, size_t count, int64_t& factor) const;
    bool prepare(GameModel& model);
    [[gnu::always_inline]] inline bool evaluate(int lineIndex, std::span<const int> grid, GameModel& model,
                                                LineResult& out);

    WheelSectors wheel_;
};
