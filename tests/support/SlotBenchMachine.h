#pragma once
// A 5-reel, 3-row, 20-line machine with realistic strips and pay groups, used by
// the payout benchmark and the allocation test.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/game/slots/HallModel.h"
#include "rt/core/Value.h"

namespace slotfx {

inline std::shared_ptr<HallModel> twentyLineMachine(int machineId) {
    const int rowsOfLines[20][5] = {
        {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {2, 2, 2, 2, 2}, {0, 1, 2, 1, 0}, {2, 1, 0, 1, 2},
        {0, 0, 1, 2, 2}, {2, 2, 1, 0, 0}, {1, 0, 0, 0, 1}, {1, 2, 2, 2, 1}, {0, 1, 1, 1, 0},
        {2, 1, 1, 1, 2}, {1, 0, 1, 2, 1}, {1, 2, 1, 0, 1}, {0, 1, 0, 1, 0}, {2, 1, 2, 1, 2},
        {1, 1, 0, 1, 1}, {1, 1, 2, 1, 1}, {0, 0, 2, 0, 0}, {2, 2, 0, 2, 2}, {0, 2, 0, 2, 0},
    };
    std::string lines;
    for (int l = 0; l < 20; ++l) {
        if (l) lines += "|";
        for (int r = 0; r < 5; ++r) lines += (r ? "," : "") + std::to_string(rowsOfLines[l][r] * 5 + r);
    }
    rt::Value row = rt::Value::object(
        {{"id", machineId},
         {"enabled", true},
         {"settings", rt::Value::object({{"BETS", "50,100,500,1000"}, {"LINES", lines}, {"RULES", "{\"1\":0.2,\"2\":0.1,\"3\":0.05}"}})}});
    auto hall = std::make_shared<HallModel>(row);

    std::vector<std::vector<int>> strips;
    std::vector<std::vector<double>> weights;
    uint32_t lcg = 2463534242u;
    auto next = [&lcg] { return (lcg = lcg * 1664525u + 1013904223u) >> 8; };
    for (int r = 0; r < 5; ++r) {
        std::vector<int> strip;
        std::vector<double> w;
        for (int j = 0; j < 32; ++j) {
            int id = 1 + static_cast<int>(next() % 9);
            if (next() % 96 == 0) id = 102 + static_cast<int>(next() % 2);  // a few multipliers
            strip.push_back(id);
            w.push_back(1 + next() % 5);
        }
        strips.push_back(strip);
        weights.push_back(w);
    }
    hall->setReels(strips);
    hall->setReelsChances(weights);

    // For every symbol: five, four and three of a kind from the first reel.
    rt::Value any = rt::Value::array();
    for (int id = 1; id <= 9; ++id) any.push(id);
    rt::Value groups = rt::Value::object(), pays = rt::Value::object();
    int n = 0;
    for (int kind = 5; kind >= 3; --kind)
        for (int id = 9; id >= 1; --id) {
            rt::Value rows = rt::Value::array();
            for (int r = 0; r < 5; ++r) rows.push(r < kind ? rt::Value::array({id}) : any);
            ++n;
            groups.set(std::to_string(n), rows);
            pays.set(std::to_string(n), id * (kind - 2) * 2);
        }
    hall->setGroupsPaytable(rt::Value::object({{"symbolGroup", groups}, {"combination", pays}}));
    return hall;
}

}  // namespace slotfx
