#pragma once
// Small machines for the slot model and engine tests.

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Framework.h"
#include "model/game/slots/GameModel.h"
#include "model/game/slots/HallModel.h"
#include "model/game/slots/SlotConfigRegistry.h"
#include "model/game/slots/SlotServices.h"
#include "model/game/slots/levels/LevelsModel.h"
#include "model/game/slots/tournaments/TournamentManager.h"
#include "model/game/slots/tournaments/TournamentServices.h"
#include "rt/core/Value.h"
#include "support/CoreState.h"
#include "support/GameLinks.h"

namespace slotfx {

struct Group {
    std::vector<std::vector<int>> rows;
    double pay;
};

inline rt::Value groupsTable(const std::vector<Group>& groups) {
    rt::Value sg = rt::Value::object(), comb = rt::Value::object();
    for (size_t i = 0; i < groups.size(); ++i) {
        rt::Value rows = rt::Value::array();
        for (auto& row : groups[i].rows) {
            rt::Value ids = rt::Value::array();
            for (int id : row) ids.push(id);
            rows.push(ids);
        }
        sg.set(std::to_string(i + 1), rows);
        comb.set(std::to_string(i + 1), groups[i].pay);
    }
    return rt::Value::object({{"symbolGroup", sg}, {"combination", comb}});
}

// The same accepted ids at every one of `n` positions.
inline std::vector<std::vector<int>> rowsOf(size_t n, std::vector<int> ids) {
    return std::vector<std::vector<int>>(n, ids);
}

inline rt::Value hallRow(int id, rt::Value settings) {
    return rt::Value::object({{"id", id},
                              {"order_id", id},
                              {"allowed_level", 1},
                              {"enabled", true},
                              {"code", 100 + id},
                              {"settings", settings}});
}

// The line through the middle row of an n-reel machine: "n,n+1,...,2n-1".
inline std::string middleLine(size_t n) {
    std::string s;
    for (size_t j = 0; j < n; ++j) s += (j ? "," : "") + std::to_string(n + j);
    return s;
}

// Every strip of the test machines: each symbol the tests show, once.
inline const std::vector<int>& testStrip() {
    static const std::vector<int> s = {1,   2,   3,   4,   5,   6,   7,   8,   9,   100, 101, 102,
                                       103, 105, 110, 111, 112, 113, 114, 115, 997, 998, 999};
    return s;
}

// The stops that put `cells` in the middle row of the test strips.
inline std::vector<int> stopsShowing(const std::vector<int>& cells) {
    std::vector<int> stops;
    for (int c : cells) {
        const auto& s = testStrip();
        stops.push_back(static_cast<int>(std::find(s.begin(), s.end(), c) - s.begin()));
    }
    return stops;
}

// A machine of `n` reels with one line across the middle row (more lines may be
// given in `extra` LINES), the test strips and the given groups.
inline std::shared_ptr<HallModel> lineMachine(int id, size_t n, const std::vector<Group>& groups,
                                              rt::Value extra = rt::Value::object()) {
    rt::Value settings = rt::Value::object({{"BETS", "50,100,500"}, {"LINES", middleLine(n)}});
    for (auto& k : extra.keys()) settings.set(k, extra[k]);
    testsupport::engines();
    auto hall = std::make_shared<HallModel>(hallRow(id, settings));
    hall->setReels(std::vector<std::vector<int>>(n, testStrip()));
    hall->setReelsChances(std::vector<std::vector<double>>(n, std::vector<double>(testStrip().size(), 1.0)));
    hall->setGroupsPaytable(groupsTable(groups));
    return hall;
}

// A grid whose middle row shows `cells` (other rows empty).
inline std::vector<int> middleGrid(const std::vector<int>& cells) {
    size_t n = cells.size();
    std::vector<int> g(3 * n, 0);
    for (size_t j = 0; j < n; ++j) g[n + j] = cells[j];
    return g;
}

// The one reset, with the machines' configurations registered again and
// their engines made as the game makes them.
inline void freshServices() {
    resetCoreState();
    SlotConfigRegistry::init();
    testsupport::engines();
}

inline std::unique_ptr<GameModel> modelOn(std::shared_ptr<HallModel> hall, uint64_t seed = 1) {
    auto m = std::make_unique<GameModel>();
    m->random().seed(seed);
    m->setCurrentGameId(hall->id());
    m->setupModel(hall);
    m->setCurrentLines(static_cast<int>(hall->lines().size()));
    return m;
}

}  // namespace slotfx
