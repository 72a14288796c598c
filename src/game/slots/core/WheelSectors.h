#pragma once
// The 22 sectors of a machine's bonus wheel as its rules give them (keys "1" to
// "22", each with "reward", a multiple of the bet, and "chance", a weight), and
// the draw of one sector by weight. Kept per machine and reread only when the
// machine or its tables change.

#include <array>
#include <cstdint>

#include "rt/core/Value.h"

class HallModel;

class WheelSectors {
public:
    static constexpr int COUNT = 22;

    struct Sector {
        double reward = 0;
        double chance = 0;
    };
    using Sectors = std::array<Sector, COUNT>;

    // What a chance that is not a number counts as: nothing, or not a number
    // (which makes every draw on that wheel fail).
    enum class BadChance { Zero, NotANumber };

    static Sectors fromRules(const rt::Value& rules, BadChance bad);
    // The sector (1 .. 22) for a point in [0, total of the chances): the first
    // whose chance is at least what is left of the point; 0 when none is.
    static int sectorForPoint(const Sectors& sectors, double point);

    void refresh(const HallModel* hall, BadChance bad);
    // The sector for u uniform in [0, 1); 0 when the draw takes none.
    int draw(double u) const { return sectorForPoint(sectors_, u * total_); }
    double reward(int sector) const { return sectors_[static_cast<size_t>(sector - 1)].reward; }

private:
    const HallModel* hall_ = nullptr;
    uint64_t generation_ = 0;
    Sectors sectors_{};
    double total_ = 0;
};
