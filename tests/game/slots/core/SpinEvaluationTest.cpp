// The payout simulation's evaluation of a whole spin against the checks of
// its lines one by one, spin for spin, for every engine type; and the seeded
// run of the line checks against its recorded digest, so that a change of the
// draw or of a pay shows even when both paths move together.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "slots/core/CombinationEngine.h"
#include "slots/core/ICombinationEngine.h"
#include "slots/core/SpinPays.h"
#include "support/SlotBenchMachine.h"
#include "support/SlotFixtures.h"

namespace {

// FNV-1a over the bytes of the values added.
struct Digest {
    uint64_t h = 1469598103934665603ull;
    template <class T>
    void add(T v) {
        unsigned char b[sizeof v];
        std::memcpy(b, &v, sizeof v);
        for (unsigned char c : b) h = (h ^ c) * 1099511628211ull;
    }
};

struct Case {
    int machine;
    // Stops set to an id on every reel: the features the fixture lacks (respin
    // symbols, bonus lines; type 14's rules give no sector, so its lines draw
    // and start no wheel), so that their draws are compared too.
    std::vector<std::pair<size_t, int>> placed;
    uint64_t digest;  // of the line checks' run, recorded
};

std::shared_ptr<HallModel> machineOf(const Case& c) {
    auto hall = slotfx::twentyLineMachine(c.machine);
    if (c.placed.empty()) return hall;
    auto strips = hall->reels();
    for (auto& strip : strips)
        for (auto [stop, id] : c.placed) strip[stop] = id;
    hall->setReels(strips);
    return hall;
}

SpinPays::Line lineOf(int index, const LineResult& r) {
    SpinPays p;
    p.add(index, r);
    return p.lines()[0];
}

// Whether the two agree; a failure names the spin and line where not.
bool same(const SpinPays::Line& want, const SpinPays::Line& got, int spin) {
    const bool equal = want.index == got.index && want.group == got.group && want.rew == got.rew &&
                       want.bonus == got.bonus && want.bRew == got.bRew && want.respinCount == got.respinCount &&
                       want.respinRews == got.respinRews;
    EXPECT_TRUE(equal) << "spin " << spin << ", line " << want.index << " (" << got.index << "): group " << want.group
                       << " (" << got.group << "), pay " << want.rew << " (" << got.rew << "), wheel " << want.bonus
                       << " " << want.bRew << " (" << got.bonus << " " << got.bRew << "), respins " << want.respinCount
                       << " (" << got.respinCount << ")";
    return equal;
}

TEST(SpinEvaluation, WholeSpinGivesWhatEachLineCheckGivesSpinForSpin) {
    const std::vector<Case> cases = {
        {1, {}, 3310109298485240693ull},
        {2, {}, 3499900864363112310ull},
        {3, {{5, 112}, {44, 113}, {58, 114}}, 13504238836843353997ull},
        {4, {}, 6531504688332850837ull},
        {5, {{0, 998}, {1, 998}, {2, 998}, {9, 998}, {10, 998}, {11, 998}}, 10362259015653002660ull},
        {6, {}, 4059810670216677947ull},
        {8, {}, 7394672589453572774ull},
        {9, {}, 10436387569614224656ull},
        {12, {}, 3310109298485240693ull},
        {14,
         {{0, 20},
          {1, 30},
          {2, 40},
          {3, 50},
          {4, 60},
          {5, 70},
          {6, 80},
          {7, 90},
          {8, 20},
          {9, 30},
          {10, 40},
          {11, 50},
          {12, 60},
          {13, 70},
          {14, 80},
          {15, 90}},
         17594570602745334567ull},
        {19, {}, 7394672589453572774ull},
    };
    constexpr int kSpins = 20000;
    for (const Case& c : cases) {
        SCOPED_TRACE("machine " + std::to_string(c.machine));
        slotfx::freshServices();
        // Two machines alike, one a path, each with its own engine and source.
        auto refHall = machineOf(c), hall = machineOf(c);
        auto ref = slotfx::modelOn(refHall, 90), model = slotfx::modelOn(hall, 90);
        ICombinationEngine& refEngine = refHall->combinationEngine();
        ICombinationEngine& engine = hall->combinationEngine();
        SpinPays spin;
        Digest digest;
        int64_t wins = 0, wheels = 0, respins = 0;
        for (int s = 0; s < kSpins; ++s) {
            ref->nextSpinResult(true);
            const std::vector<int>& refGrid = ref->spinResultSymbolsIds();
            std::vector<SpinPays::Line> want;
            double wantPay = 0;
            for (int l = 0; l < 20; ++l)
                if (auto r = refEngine.checkLine(l, refGrid, *ref)) {
                    want.push_back(lineOf(l, *r));
                    wantPay += r->rew + r->bRew;
                    for (const LineOutcome& e : r->respins) wantPay += e.rew;
                }

            model->nextSpinResult(true);
            const double pay = engine.evaluateSpin(model->spinResultSymbolsIds(), *model, 20, spin);
            ASSERT_EQ(refHall->currentSpinResult_1_line, hall->currentSpinResult_1_line) << "spin " << s;
            ASSERT_EQ(want.size(), spin.lines().size()) << "spin " << s;
            for (size_t i = 0; i < want.size(); ++i)
                if (!same(want[i], spin.lines()[i], s)) return;
            ASSERT_EQ(wantPay, pay) << "spin " << s;

            for (int stop : refHall->currentSpinResult_1_line) digest.add(stop);
            for (const SpinPays::Line& w : want) {
                digest.add(w.index);
                digest.add(w.group);
                digest.add(w.rew);
                digest.add(w.bonus);
                digest.add(w.bRew);
                digest.add(w.respinCount);
                for (double e : w.respinRews) digest.add(e);
                wheels += w.bonus;
                respins += w.respinCount;
            }
            wins += static_cast<int64_t>(want.size());
        }
        EXPECT_GT(wins, kSpins / 10);
        EXPECT_TRUE(c.machine != 3 || respins > 0) << "no respins to compare";
        EXPECT_TRUE(c.machine != 5 || wheels > 0) << "no wheels to compare";
        EXPECT_EQ(digest.h, c.digest);
    }
}

}  // namespace
