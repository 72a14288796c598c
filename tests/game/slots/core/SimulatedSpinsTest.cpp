// The payout simulation's spins drawn ahead in blocks against the same spins
// drawn and evaluated one by one: the paying spins in order with their lines,
// and the model's source and current result after every run, on every engine
// type's fixture machine (types 6 and 9 draw on every win, so their blocks
// are cut), in runs of odd lengths, and with the play changed from inside a
// paying spin's count.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "slots/core/CombinationEngine.h"
#include "slots/core/SimulatedSpins.h"
#include "support/SlotBenchMachine.h"
#include "support/SlotFixtures.h"

namespace {

using Strips = std::vector<std::vector<int>>;

struct Paying {
    double pay;
    std::vector<SpinPays::Line> lines;
};

bool same(const Paying& a, const Paying& b) {
    if (a.pay != b.pay || a.lines.size() != b.lines.size()) return false;
    for (size_t i = 0; i < a.lines.size(); ++i) {
        const SpinPays::Line &x = a.lines[i], &y = b.lines[i];
        if (x.index != y.index || x.group != y.group || x.rew != y.rew || x.bonus != y.bonus || x.bRew != y.bRew ||
            x.respinCount != y.respinCount || x.respinRews != y.respinRews)
            return false;
    }
    return true;
}

// Made on a machine after its k-th paying spin.
using Change = std::function<void(HallModel&, GameModel&)>;

TEST(SimulatedSpins, PlayWhatTheSpinBySpinLoopPlays) {
    constexpr int kSpins = 2000;
    struct Variant {
        const char* name;
        std::vector<int64_t> runs;  // played in turn until kSpins
        Change change = nullptr;    // after the 40th paying spin
    };
    const std::vector<Variant> variants = {
        {"whole blocks", {64}},
        {"runs of odd lengths", {1, 3, 65, 7, 200, 63}},
        {"free play switched on", {64}, [](HallModel&, GameModel& m) { m.setIsFreeGame(true); }},
        {"the strips changed",
         {64},
         [](HallModel& h, GameModel&) {
             Strips s = h.reels();
             for (auto& strip : s) std::rotate(strip.begin(), strip.begin() + 3, strip.end());
             h.setReels(s);
         }},
        {"a forced result queued",
         {64},
         [](HallModel&, GameModel& m) {
             m.setNextResult({1, 2, 3, 4, 5});
         }},
    };
    for (int machine : {1, 2, 3, 4, 5, 6, 8, 9, 12, 14, 19})
        for (const Variant& v : variants) {
            SCOPED_TRACE("machine " + std::to_string(machine) + ", " + v.name);
            slotfx::freshServices();
            auto refHall = slotfx::twentyLineMachine(machine), hall = slotfx::twentyLineMachine(machine);
            auto ref = slotfx::modelOn(refHall, 11), model = slotfx::modelOn(hall, 11);
            const int type = CombinationEngine::engineTypeForMachine(machine);
            for (HallModel* h : {refHall.get(), hall.get()}) {
                slotfx::addTypeFeatures(*h, type);
                slotfx::addFreePlayStrips(*h);
            }

            // One by one, as the simulation went before.
            std::vector<Paying> want;
            std::vector<rt::Random> wantAfter;  // the source after each run
            SpinPays pays;
            size_t run = 0;
            for (int s = 0, left = 0; s < kSpins; ++s) {
                if (left == 0) left = static_cast<int>(std::min<int64_t>(v.runs[run++ % v.runs.size()], kSpins - s));
                ref->nextSimulatedSpin();
                const double pay = refHall->combinationEngine().evaluateStops(*ref, 20, pays);
                if (!pays.lines().empty()) {
                    want.push_back({pay, {pays.lines().begin(), pays.lines().end()}});
                    if (v.change && want.size() == 40) v.change(*refHall, *ref);
                }
                if (--left == 0) wantAfter.push_back(ref->random());
            }

            std::vector<Paying> got;
            std::vector<rt::Random> gotAfter;
            SimulatedSpins spins(*model);
            run = 0;
            for (int s = 0; s < kSpins;) {
                const int64_t n = std::min<int64_t>(v.runs[run++ % v.runs.size()], kSpins - s);
                spins.play(n, 20, pays, [&](double pay) {
                    if (pays.lines().empty()) return;
                    got.push_back({pay, {pays.lines().begin(), pays.lines().end()}});
                    if (v.change && got.size() == 40) v.change(*hall, *model);
                });
                gotAfter.push_back(model->random());
                s += static_cast<int>(n);
            }

            ASSERT_EQ(want.size(), got.size());
            for (size_t i = 0; i < want.size(); ++i) ASSERT_TRUE(same(want[i], got[i])) << "paying spin " << i;
            EXPECT_TRUE(wantAfter == gotAfter) << "the source differs after some run";
            EXPECT_EQ(refHall->currentSpinResult_1_line, hall->currentSpinResult_1_line);
            EXPECT_GT(want.size(), 40u);
        }
}

// A machine the blocks do not serve (three reels) goes the whole way, spin by spin.
TEST(SimulatedSpins, OtherMachinesGoTheWholeWay) {
    slotfx::freshServices();
    auto refHall = slotfx::lineMachine(1, 3, {{slotfx::rowsOf(3, {5}), 10}}),
         hall = slotfx::lineMachine(1, 3, {{slotfx::rowsOf(3, {5}), 10}});
    auto ref = slotfx::modelOn(refHall, 5), model = slotfx::modelOn(hall, 5);
    SpinPays pays;
    double want = 0, got = 0;
    for (int s = 0; s < 500; ++s) {
        ref->nextSimulatedSpin();
        want += refHall->combinationEngine().evaluateStops(*ref, 1, pays);
    }
    SimulatedSpins spins(*model);
    spins.play(500, 1, pays, [&](double pay) { got += pay; });
    EXPECT_EQ(want, got);
    EXPECT_GT(got, 0);
    EXPECT_TRUE(ref->random() == model->random());
    EXPECT_EQ(refHall->currentSpinResult_1_line, hall->currentSpinResult_1_line);
}

}  // namespace
