// The payout simulation's path, the draw and the line checks, allocates nothing.

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "slots/core/ICombinationEngine.h"
#include "slots/core/SpinPays.h"
#include "support/SlotBenchMachine.h"
#include "support/SlotFixtures.h"

// The replaced operators below pair malloc with free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
// Up only around the measured loops, so what the fixtures, the warm-up spins and gtest itself
// allocate is not counted.
bool gCounting = false;
long gAllocations = 0;
}  // namespace

// The library's default array form calls this one, so arrays made with new[] are counted here as
// well.
void* operator new(std::size_t n) {
    if (gCounting) ++gAllocations;
    // malloc(0) may return null, which would be taken for a failure and throw, so an empty request
    // asks for one byte.
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// The library's nothrow form (stable sorts take their buffers so) must come
// from malloc too, since the replaced delete frees whatever it gets.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    if (gCounting) ++gAllocations;
    return std::malloc(n ? n : 1);
}
void operator delete(void* p) noexcept { std::free(p); }
// The size is not needed: free knows the block from its pointer alone.
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

double spinPays(GameModel& model, ICombinationEngine& engine) {
    double pays = 0;
    model.nextSpinResult(true);
    // Held by reference, since copying the vector would itself allocate and be counted.
    const auto& grid = model.spinResultSymbolsIds();
    for (int l = 0; l < 20; ++l)
        if (auto r = engine.checkLine(l, grid, model)) pays += r->rew;
    return pays;
}

TEST(NoAllocation, LaterEngineTypesToo) {
    for (int machine : {8, 9, 12, 14, 19}) {
        slotfx::freshServices();
        auto hall = slotfx::twentyLineMachine(machine);
        auto model = slotfx::modelOn(hall, 11);
        auto& engine = hall->combinationEngine();
        spinPays(*model, engine);  // first spin sizes the buffers and prepares the tables
        gAllocations = 0;
        gCounting = true;
        double pays = 0;
        for (int i = 0; i < 2000; ++i) pays += spinPays(*model, engine);
        // Lowered before the checks below, whose failure messages may allocate.
        gCounting = false;
        EXPECT_EQ(gAllocations, 0) << "machine " << machine;
        // Without a win the zero above would say nothing about the path that builds a paying
        // line's result.
        EXPECT_GT(pays, 0) << "machine " << machine;
    }
}

TEST(NoAllocation, DrawAndLineChecksOfSpinsWithAndWithoutWins) {
    for (int machine : {1, 2, 4, 5, 6}) {
        slotfx::freshServices();
        auto hall = slotfx::twentyLineMachine(machine);
        auto model = slotfx::modelOn(hall, 11);
        auto& engine = hall->combinationEngine();
        // Kept as a plain lambda with its captures by reference, so calling it inside the measured
        // loop needs no heap.
        auto spin = [&] {
            double pays = 0;
            model->nextSpinResult(true);
            const auto& grid = model->spinResultSymbolsIds();
            for (int l = 0; l < 20; ++l)
                if (auto r = engine.checkLine(l, grid, *model)) pays += r->rew;
            return pays;
        };
        spin();  // first spin sizes the buffers and prepares the tables
        gAllocations = 0;
        gCounting = true;
        double pays = 0;
        for (int i = 0; i < 2000; ++i) pays += spin();
        gCounting = false;
        EXPECT_EQ(gAllocations, 0) << "machine " << machine;
        EXPECT_GT(pays, 0) << "machine " << machine;  // wins were among them
    }
}

TEST(NoAllocation, SpinsEvaluatedFromTheirStops) {
    for (int machine : {1, 2, 3, 4, 5, 6, 8, 9, 12, 14, 19}) {
        slotfx::freshServices();
        auto hall = slotfx::twentyLineMachine(machine);
        auto model = slotfx::modelOn(hall, 11);
        auto& engine = hall->combinationEngine();
        // Lives outside the lambda so that the room it gained in the warm-up is still there in the
        // counted run.
        SpinPays spin;
        auto pays = [&](int spins) {
            double sum = 0;
            for (int i = 0; i < spins; ++i) {
                model->nextSpinResult(true);
                sum += engine.evaluateStops(*model, 20, spin);
            }
            return sum;
        };
        // As long as the counted run, because one spin may not pay on as many lines as a later
        // one, and the room for lines would then still have to grow while counting.
        pays(2000);  // the tables, the stops' tables and the paying lines' room
        gAllocations = 0;
        gCounting = true;
        const double sum = pays(2000);
        gCounting = false;
        EXPECT_EQ(gAllocations, 0) << "machine " << machine;
        EXPECT_GT(sum, 0) << "machine " << machine;
    }
}

}  // namespace

namespace {

TEST(NoAllocation, RespinLineDrawsAndHoldsItsRespinsInline) {
    slotfx::freshServices();
    auto hall = slotfx::lineMachine(3, 3, {{slotfx::rowsOf(3, {5}), 10}});
    auto model = slotfx::modelOn(hall, 5);
    // Forces the stops, so the line is sure to show 5, 112, 5 and give its respins whatever the
    // seed.
    model->setNextResult(slotfx::stopsShowing({5, 112, 5}));
    model->nextSpinResult(false);
    const std::vector<int>& grid = model->spinResultSymbolsIds();
    auto& engine = hall->combinationEngine();
    ASSERT_EQ(engine.checkLine(0, grid, *model)->respins.size(), 3u);  // sizes the respin grid
    gAllocations = 0;
    gCounting = true;
    size_t respins = 0;
    // The grid stays the same and only the check is repeated, so each pass draws the line's
    // respins anew.
    for (int i = 0; i < 500; ++i)
        if (auto r = engine.checkLine(0, grid, *model)) respins += r->respins.size();
    gCounting = false;
    EXPECT_EQ(gAllocations, 0);
    // 500 checks of 3 respins each make 1500; a check that gave no result would leave the sum
    // short.
    EXPECT_EQ(respins, 1500u);
}

}  // namespace
