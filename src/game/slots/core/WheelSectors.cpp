/*
 * Turns wheel rules into weighted sectors and picks one by walking down the weights. refresh
 * caches the sectors and their total for one hall and table generation, and draws scale by that
 * total.
 */
#include "slots/core/WheelSectors.h"

#include <cmath>
#include <string>

#include "model/game/slots/HallModel.h"

WheelSectors::Sectors WheelSectors::fromRules(const rt::Value& rules, BadChance bad) {
    Sectors s{};
    for (int k = 1; k <= COUNT; ++k) {
        rt::Value rule = rules[std::to_string(k)];
        double reward = rule["reward"].toNumber(), chance = rule["chance"].toNumber();
        if (std::isnan(chance) && bad == BadChance::Zero) chance = 0;
        s[static_cast<size_t>(k - 1)] = {std::isnan(reward) ? 0 : reward, chance};
    }
    return s;
}

int WheelSectors::sectorForPoint(const Sectors& sectors, double point) {
    for (int k = 1; k <= COUNT; ++k) {
        double chance = sectors[static_cast<size_t>(k - 1)].chance;
        // With chances 5 and 3 first, a point of 6 drops to 1 and takes sector 2. A NaN chance
        // makes the remaining point NaN, so nothing later matches.
        if (point <= chance) return k;
        point -= chance;
    }
    return 0;
}

void WheelSectors::refresh(const HallModel* hall, BadChance bad) {
    if (hall == hall_ && hall && hall->tablesGeneration() == generation_) return;
    hall_ = hall;
    generation_ = hall ? hall->tablesGeneration() : 0;
    sectors_ = hall ? fromRules(hall->rules(), bad) : Sectors{};
    total_ = 0;
    for (const auto& s : sectors_) total_ += s.chance;
}
