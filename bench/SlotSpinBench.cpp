// The payout simulation's inner loop: spins of a 5-reel, 3-row, 20-line
// machine drawn in blocks, the quiet ones told from their stops and the others
// evaluated (the grid made only where a line may yield), for one machine of
// every engine type.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/game/slots/GameModel.h"
#include "model/game/slots/SlotConfigRegistry.h"
#include "slots/core/CombinationEngine.h"
#include "slots/core/ICombinationEngine.h"
#include "slots/core/SimulatedSpins.h"
#include "slots/core/SpinPays.h"
#include "support/SlotBenchMachine.h"

namespace {

// The argument is the machine id; the label names its engine type.
void BM_SpinDrawAndCheckLines(benchmark::State& state) {
    const int machine = static_cast<int>(state.range(0));
    SlotConfigRegistry::init();
    auto hall = slotfx::twentyLineMachine(machine);
    GameModel model;
    model.random().seed(12345);
    model.setCurrentGameId(machine);
    model.setupModel(hall);
    model.setCurrentLines(20);
    double pays = 0;
    int64_t wins = 0;
    SpinPays spin;
    SimulatedSpins draws(model);
    constexpr int64_t kBatch = SimulatedSpins::kBlock;
    while (state.KeepRunningBatch(kBatch)) {
        // What the payout simulation counts: the lines, their wheels, their respins.
        draws.play(kBatch, 20, spin, [&](double pay) {
            pays += pay;
            wins += static_cast<int64_t>(spin.lines().size());
        });
    }
    // `pays` feeds a counter, so the loop cannot drop it (and DoNotOptimize on a
    // double can garble it under GCC: google/benchmark issue 903).
    const double spins = static_cast<double>(state.iterations());
    state.SetLabel("engine type " + std::to_string(CombinationEngine::engineTypeForMachine(machine)));
    state.counters["spins_per_second"] = benchmark::Counter(spins, benchmark::Counter::kIsRate);
    // Pays are multiples of the stake: the machine's return to player.
    state.counters["pay_per_spin"] = benchmark::Counter(pays / spins);
    state.counters["wins_per_spin"] = benchmark::Counter(static_cast<double>(wins) / spins);
}
// With --benchmark_repetitions, "min" is the least disturbed run: on a shared
// machine the others mostly measure the neighbours. Its spins_per_second is
// that run's (see BenchMain.cpp).
BENCHMARK(BM_SpinDrawAndCheckLines)
    ->ArgName("machine")
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Arg(4)
    ->Arg(5)
    ->Arg(6)
    ->Arg(8)
    ->Arg(9)
    ->Arg(12)
    ->Arg(14)
    ->Arg(19)
    ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });

}  // namespace
