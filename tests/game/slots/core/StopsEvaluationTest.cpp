// The spin evaluated from its stops (the payout simulation's path, which makes
// no grid where the stops show that no line can yield) against evaluateSpin on
// the grid of the same stops, spin for spin: the pay, the paying lines, their
// wheels and respins, and the draws made, on every engine type's fixture
// machine and on machines whose strips, stops and play mode the stops' tables
// could get wrong.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "slots/core/CombinationEngine.h"
#include "slots/core/ICombinationEngine.h"
#include "slots/core/SpinPays.h"
#include "support/SlotBenchMachine.h"
#include "support/SlotFixtures.h"

namespace {

using Strips = std::vector<std::vector<int>>;
using Change = std::function<void(HallModel&, GameModel&, int type)>;

struct Variant {
    const char* name;
    Change before;  // made before the spins
    // Made on both machines before spin `at` is drawn.
    Change midway = nullptr;
    int at = 0;
    // Between the draw and the evaluation: stops moved by hand, also off the
    // strip and below it.
    bool moveStops = false;
    int lines = 20;
    // Some spins show no line that can yield (so make no grid).
    bool quietSpins = true;
};

// Every strip's stop `at` of the middle reels (every eighth; all of them for
// -1) set to `id`, or to the type's wild for 0.
Change placed(int id, int at) {
    return [id, at](HallModel& h, GameModel&, int type) {
        const int put = id ? id : type == 4 ? 999 : 101;
        Strips s = h.reels();
        for (size_t r = 1; r + 1 < s.size(); ++r)
            for (size_t j = 0; j < s[r].size(); ++j)
                if (at < 0 || static_cast<int>(j % 8) == at) s[r][j] = put;
        h.setReels(s);
    };
}

// The fixture with its type's features.
void features(HallModel& h, GameModel&, int type) { slotfx::addTypeFeatures(h, type); }

bool sameLine(const SpinPays::Line& a, const SpinPays::Line& b) {
    return a.index == b.index && a.group == b.group && a.rew == b.rew && a.bonus == b.bonus && a.bRew == b.bRew &&
           a.respinCount == b.respinCount && a.respinRews == b.respinRews;
}

TEST(StopsEvaluation, GivesWhatTheGridOfTheStopsGivesSpinForSpin) {
    constexpr int kSpins = 3000;
    const std::vector<Variant> variants = {
        {"the fixture with its type's features", features},
        {"strips shorter than the rows",
         [](HallModel& h, GameModel&, int) {
             Strips s = h.reels();
             s[1] = {s[1][0]};
             s[3] = {s[3][0], 101};
             h.setReels(s);
             std::vector<std::vector<double>> w = h.reelsChances();
             w[1] = {1};
             w[3] = {1, 1};
             h.setReelsChances(w);
         }},
        {"a wild on every stop of the middle reels", placed(0, -1), nullptr, 0, false, 20, false},
        {"the largest multipliers", placed(199, 3)},
        {"more weights than stops: stops off the strip show empty cells",
         [](HallModel& h, GameModel&, int) {
             Strips s = h.reels();
             s[2].resize(40);
             h.setReels(s);
         }},
        {"free play on strips of its own, switched on midway",
         [](HallModel& h, GameModel&, int) { slotfx::addFreePlayStrips(h); },
         [](HallModel&, GameModel& m, int) { m.setIsFreeGame(true); }, kSpins / 2},
        {"the strips changed midway", nullptr, placed(0, 2), kSpins / 2},
        {"stops moved by hand after the draw", nullptr, nullptr, 0, true},
        {"seven lines played", features, nullptr, 0, false, 7},
        {"more lines played than the machine has", features, nullptr, 0, false, 25},
        {"no line played", nullptr, nullptr, 0, false, 0},
    };
    for (int machine : {1, 2, 3, 4, 5, 6, 8, 9, 12, 14, 19})
        for (const Variant& v : variants) {
            SCOPED_TRACE("machine " + std::to_string(machine) + ", " + v.name);
            slotfx::freshServices();
            auto refHall = slotfx::twentyLineMachine(machine), hall = slotfx::twentyLineMachine(machine);
            auto ref = slotfx::modelOn(refHall, 11), model = slotfx::modelOn(hall, 11);
            const int type = CombinationEngine::engineTypeForMachine(machine);
            if (v.before) {
                v.before(*refHall, *ref, type);
                v.before(*hall, *model, type);
            }
            ICombinationEngine& refEngine = refHall->combinationEngine();
            ICombinationEngine& engine = hall->combinationEngine();
            SpinPays want, got;
            int64_t wins = 0, gridless = 0;
            for (int s = 0; s < kSpins; ++s) {
                if (v.midway && s == v.at) {
                    v.midway(*refHall, *ref, type);
                    v.midway(*hall, *model, type);
                }
                ref->nextSpinResult(true);
                model->nextSpinResult(true);
                if (v.moveStops)
                    for (auto* h : {refHall.get(), hall.get()}) {
                        auto& stops = h->currentSpinResult_1_line;
                        const int moves[] = {1, 2, 64, 70, -1, -64};
                        int& stop = stops[static_cast<size_t>(s) % stops.size()];
                        stop = s % 7 ? (stop + 1 + s % 3) % 64 : moves[(s / 7) % 6];
                    }
                const double wantPay = refEngine.evaluateSpin(ref->spinResultSymbolsIds(), *ref, v.lines, want);
                const uint64_t stamp = model->gridStamp();
                const double gotPay = engine.evaluateStops(*model, v.lines, got);
                gridless += model->gridStamp() == stamp;
                ASSERT_EQ(wantPay, gotPay) << "spin " << s;
                ASSERT_EQ(want.lines().size(), got.lines().size()) << "spin " << s;
                for (size_t i = 0; i < want.lines().size(); ++i)
                    ASSERT_TRUE(sameLine(want.lines()[i], got.lines()[i]))
                        << "spin " << s << ", line " << want.lines()[i].index << " (" << got.lines()[i].index
                        << "): group " << want.lines()[i].group << " (" << got.lines()[i].group << "), pay "
                        << want.lines()[i].rew << " (" << got.lines()[i].rew << ")";
                wins += static_cast<int64_t>(want.lines().size());
            }
            EXPECT_EQ(ref->random().nextU64(), model->random().nextU64()) << "not the same draws";
            // Type 2 has no wild: its middle reels of nothing else pay nothing.
            EXPECT_TRUE(wins > 0 || type == 2 || v.lines == 0) << "no line paid";
            EXPECT_TRUE(gridless > 0 || !v.quietSpins) << "every spin made its grid";
        }
}

}  // namespace
