// The folded line pass over the model's grid (each reel's three masks at
// once, the lines from them four at a time where the processor can) against
// every line checked on a copy of the grid (a buffer no pass has worked out,
// so each line is summed up on its own), on machines whose strips, stops and
// symbols the pass could get wrong.

#include <gtest/gtest.h>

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

struct Variant {
    const char* name;
    std::function<void(HallModel&, GameModel&, int type)> change;  // made before the spins
    // Between the draw and the grid: the stops moved by hand.
    bool moveStops = false;
};

// Every strip's stop `at` of the middle reels (every eighth; all of them for
// -1) set to `id`, or to the type's wild for 0.
std::function<void(HallModel&, GameModel&, int)> placed(int id, int at) {
    return [id, at](HallModel& h, GameModel&, int type) {
        const int put = id ? id : type == 4 ? 999 : 101;
        Strips s = h.reels();
        for (size_t r = 1; r + 1 < s.size(); ++r)
            for (size_t j = 0; j < s[r].size(); ++j)
                if (at < 0 || static_cast<int>(j % 8) == at) s[r][j] = put;
        h.setReels(s);
    };
}

TEST(FoldedLines, EveryLineIsWhatItsCheckOnACopyOfTheGridGives) {
    const std::vector<Variant> variants = {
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
        {"a wild on every stop of the middle reels", placed(0, -1)},
        {"the largest multipliers", placed(199, 3)},
        {"more weights than stops: stops off the strip show empty cells",
         [](HallModel& h, GameModel&, int) {
             Strips s = h.reels();
             s[2].resize(40);
             h.setReels(s);
         }},
        {"free play on strips of its own",
         [](HallModel& h, GameModel& m, int) {
             Strips s = h.reels();
             for (auto& strip : s) std::reverse(strip.begin(), strip.end());
             h.setFreespinReels(s);
             h.setFreespinReelsChances(h.reelsChances());
             m.setIsFreeGame(true);
         }},
        {"stops moved by hand after the draw", nullptr, true},
    };
    constexpr int kSpins = 3000;
    for (int machine : {1, 2, 3, 4, 5, 6, 8, 9, 12, 14, 19})
        for (const Variant& v : variants) {
            SCOPED_TRACE("machine " + std::to_string(machine) + ", " + v.name);
            slotfx::freshServices();
            auto refHall = slotfx::twentyLineMachine(machine), hall = slotfx::twentyLineMachine(machine);
            auto ref = slotfx::modelOn(refHall, 7), model = slotfx::modelOn(hall, 7);
            const int type = CombinationEngine::engineTypeForMachine(machine);
            if (v.change) {
                v.change(*refHall, *ref, type);
                v.change(*hall, *model, type);
            }
            ICombinationEngine& refEngine = refHall->combinationEngine();
            ICombinationEngine& engine = hall->combinationEngine();
            SpinPays spin;
            int64_t wins = 0;
            for (int s = 0; s < kSpins; ++s) {
                ref->nextSpinResult(true);
                model->nextSpinResult(true);
                if (v.moveStops)
                    for (auto* h : {refHall.get(), hall.get()}) {
                        auto& stops = h->currentSpinResult_1_line;
                        stops[s % stops.size()] = (stops[s % stops.size()] + 1 + s % 3) % 64;
                    }
                const std::vector<int>& grid = model->spinResultSymbolsIds();
                ASSERT_EQ(grid, model->spinResultSymbolsIds(hall->currentSpinResult_1_line)) << "spin " << s;

                const std::vector<int> copy = ref->spinResultSymbolsIds();  // not the model's buffer
                ASSERT_EQ(copy, grid) << "spin " << s;
                std::vector<SpinPays::Line> want;
                SpinPays one;
                for (int l = 0; l < 20; ++l)
                    if (auto r = refEngine.checkLine(l, copy, *ref)) {
                        one.clear();
                        one.add(l, *r);
                        want.push_back(one.lines()[0]);
                    }
                engine.evaluateSpin(grid, *model, 20, spin);
                ASSERT_EQ(want.size(), spin.lines().size()) << "spin " << s;
                for (size_t i = 0; i < want.size(); ++i) {
                    const SpinPays::Line &a = want[i], &b = spin.lines()[i];
                    ASSERT_TRUE(a.index == b.index && a.group == b.group && a.rew == b.rew && a.bonus == b.bonus &&
                                a.bRew == b.bRew && a.respinCount == b.respinCount && a.respinRews == b.respinRews)
                        << "spin " << s << ", line " << a.index << " (" << b.index << "): group " << a.group << " ("
                        << b.group << "), pay " << a.rew << " (" << b.rew << ")";
                }
                wins += static_cast<int64_t>(want.size());
            }
            // Type 2 has no wild: its middle reels of nothing else pay nothing.
            EXPECT_TRUE(wins > 0 || type == 2) << "no line paid";
        }
}

}  // namespace
