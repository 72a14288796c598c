// The payout simulation's inner loop: one draw and the check of every line of a
// 5-reel, 3-row, 20-line machine of engine type 1.

#include <benchmark/benchmark.h>

#include "model/game/slots/GameModel.h"
#include "model/game/slots/SlotConfig.h"
#include "slots/core/ICombinationEngine.h"
#include "support/SlotBenchMachine.h"

namespace {

void BM_SpinDrawAndCheckLines(benchmark::State& state) {
    SlotConfig::init();
    auto hall = slotfx::twentyLineMachine(1);
    GameModel model;
    model.random().seed(12345);
    model.setCurrentGameId(1);
    model.setupModel(hall);
    model.setCurrentLines(20);
    ICombinationEngine& engine = hall->combinationEngine();
    double pays = 0;
    int64_t wins = 0;
    for (auto _ : state) {
        model.nextSpinResult(true);
        const auto& grid = model.spinResultSymbolsIds();
        for (int l = 0; l < 20; ++l)
            if (auto r = engine.checkLine(l, grid, model)) {
                pays += r->rew;
                ++wins;
            }
    }
    benchmark::DoNotOptimize(pays);
    state.SetItemsProcessed(state.iterations());
    state.counters["pay_per_spin"] = benchmark::Counter(pays / static_cast<double>(state.iterations()));
    state.counters["wins_per_spin"] = benchmark::Counter(static_cast<double>(wins) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_SpinDrawAndCheckLines);

}  // namespace
