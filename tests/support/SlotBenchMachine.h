#pragma once
// A 5-reel, 3-row, 20-line machine with realistic strips and pay groups, used by
// the payout benchmark and the allocation test. It plays like a real machine of
// the engine type its id selects: a wild that substitutes (the type's own: 999
// for type 4, 101 elsewhere; type 2 substitutes nothing and has a multiplier
// reel instead), a rare multiplier, about 0.3 to 0.4 paying lines a spin and a
// return near 0.9 of the stake. bench/SlotSpinBench.cpp reports both.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/game/slots/HallModel.h"
#include "rt/core/Value.h"
#include "slots/core/CombinationEngine.h"
#include "support/GameLinks.h"

namespace slotfx {

inline std::shared_ptr<HallModel> twentyLineMachine(int machineId) {
    const int type = CombinationEngine::engineTypeForMachine(machineId);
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
    rt::Value row =
        rt::Value::object({{"id", machineId},
                           {"enabled", true},
                           {"settings", rt::Value::object({{"BETS", "50,100,500,1000"},
                                                           {"LINES", lines},
                                                           {"RULES", "{\"1\":0.2,\"2\":0.1,\"3\":0.05}"}})}});
    testsupport::engines();
    auto hall = std::make_shared<HallModel>(row);

    // The type's symbols: ids 1 .. 9 are ordinary everywhere (types 12 and 14
    // read 10 .. 100 as marked variants); 101 has the factor 1 on every type
    // that substitutes with 1xx, and type 8 reads hundreds.
    const int wild = type == 4 ? 999 : type == 2 ? 0 : 101;
    const int x2 = type == 8 ? 201 : 102, x3 = type == 8 ? 301 : 103;

    // 64 stops a reel, from frequent low symbols to rare high ones, shuffled.
    const int counts[9] = {10, 9, 8, 8, 7, 7, 6, 5, 4};
    std::vector<std::vector<int>> strips;
    std::vector<std::vector<double>> weights;
    uint32_t lcg = 2463534242u;
    auto next = [&lcg] { return (lcg = lcg * 1664525u + 1013904223u) >> 8; };
    for (int r = 0; r < 5; ++r) {
        std::vector<int> strip;
        for (int id = 1; id <= 9; ++id) strip.insert(strip.end(), static_cast<size_t>(counts[id - 1]), id);
        for (size_t j = strip.size(); j > 1; --j) std::swap(strip[j - 1], strip[next() % j]);
        std::vector<double> w;
        for (size_t j = 0; j < strip.size(); ++j) w.push_back(1 + next() % 5);
        if (wild && r >= 1 && r <= 3)  // wilds on the middle reels, as usual
            strip[37] = wild;
        if (type == 2 && r == 4) {  // the multiplier reel
            for (size_t j = 0; j < 12; ++j) strip[j * 5] = j < 8 ? x2 : x3;
        } else if (r == 2) {  // one rare multiplier
            strip[20] = x2;
            for (size_t j : {19u, 20u, 21u}) w[j] = 1;  // shown in any row, seldom
        }
        strips.push_back(strip);
        weights.push_back(w);
    }
    hall->setReels(strips);
    hall->setReelsChances(weights);

    // For every symbol: five, four and three of a kind from the first reel,
    // the rarer symbols paying more; the scale brings the type's return near
    // 0.9 of the stake (measured with the benchmark's pay counter).
    double scale;
    switch (type) {
        case 2: scale = 0.177; break;  // the multiplier reel, and four reels matched
        case 4: scale = 0.359; break;
        case 6: scale = 0.213; break;  // rewinds pay a line again
        case 1:
        case 3:
        case 12: scale = 0.266; break;  // the multiplier pays alone too
        case 9: scale = 0.248; break;   // both
        default: scale = 0.332; break;
    }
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
            const double base = (id + 1) * (kind == 5 ? 20 : kind == 4 ? 4 : 1);
            pays.set(std::to_string(n), std::round(base * scale * 10) / 10);
        }
    hall->setGroupsPaytable(rt::Value::object({{"symbolGroup", groups}, {"combination", pays}}));
    return hall;
}

// The features the fixture lacks, on every reel (as the line checks' own test
// puts them): respin symbols on type 3, wheel symbols on type 5, marked
// variants on type 14.
inline void addTypeFeatures(HallModel& h, int type) {
    std::vector<std::pair<size_t, int>> put;
    if (type == 3) put = {{5, 112}, {44, 113}, {58, 114}};
    if (type == 5) put = {{0, 998}, {1, 998}, {2, 998}, {9, 998}, {10, 998}, {11, 998}};
    if (type == 14)
        for (size_t j = 0; j < 16; ++j) put.push_back({j, 20 + static_cast<int>(j % 8) * 10});
    if (put.empty()) return;
    std::vector<std::vector<int>> s = h.reels();
    for (auto& strip : s)
        for (auto [stop, id] : put) strip[stop] = id;
    h.setReels(s);
}

// Free play on strips of its own: the base strips reversed, their weights alike.
inline void addFreePlayStrips(HallModel& h) {
    std::vector<std::vector<int>> s = h.reels();
    for (auto& strip : s) std::reverse(strip.begin(), strip.end());
    h.setFreespinReels(s);
    h.setFreespinReelsChances(h.reelsChances());
}

}  // namespace slotfx
