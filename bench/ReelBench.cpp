// Three spinning reels: one frame of the clock (every reel steps, pooled
// sprites placed), and the same frame drawn by the software renderer.

#include <benchmark/benchmark.h>

#include <memory>

#include "Framework.h"
#include "model/game/slots/GameModel.h"
#include "rt/core/Runtime.h"
#include "rt/core/StaticState.h"
#include "rt/engine/Engine.h"
#include "slots/core/tasks/SpinServices.h"
#include "slots/game/controller/GameController.h"
#include "slots/game/gamefield/FieldLayout.h"
#include "support/MachineArt.h"
#include "support/VirtualRuntime.h"

namespace {

struct SpinningMachine {
    rt::Runtime run{testsupport::virtualClock()};
    // Members are built in this order and destroyed in reverse: the engine needs run, and game is
    // handed the model, screen and assets above it.
    rt::Engine engine{run, [] {
                          rt::Engine::Options o;
                          o.width = static_cast<int>(FieldLayout::rootWidth(3));
                          o.height = static_cast<int>(FieldLayout::rootHeight() + 64);
                          return o;
                      }()};
    rt::AssetManager assets;
    std::unique_ptr<GameModel> model;
    std::shared_ptr<GameView> screen;
    std::unique_ptr<GameController> game;

    SpinningMachine() {
        // Clears process-wide state left by an earlier machine before the services are set up. The
        // runtime and engine already exist here, since members are built before the constructor's
        // body.
        rt::StaticState::resetAll();
        slotfx::freshServices();
        // Answers every request with an empty optional, so no promo is named.
        SpinServices::get().showNextPromo = [](std::string_view) { return std::optional<std::string>(); };
        slotfx::addSymbolArt(assets);
        model = slotfx::modelOn(slotfx::machine({{slotfx::rowsOf(3, {5}), 2}}, slotfx::kThreeRows), 7);
        screen = rt::make<GameView>(assets, *model);
        engine.stage().addChild(screen);
        game = std::make_unique<GameController>(*model, screen, assets);
        game->fieldController()->startReels();
        // 120 steps of 1/60 are two seconds on the clock, spent before any timing starts.
        for (int i = 0; i < 120; ++i) engine.clock().advanceTime(1.0 / 60);  // well into the endless motion
    }
    ~SpinningMachine() {
        // The controller goes before the static state is reset; left to the member destructors, it
        // would go only after this body.
        game.reset();
        rt::StaticState::resetAll();
    }
};

void BM_SpinningReelsStep(benchmark::State& state) {
    SpinningMachine m;
    // Every iteration carries the same spin on by one step, as nothing here stops the reels.
    for (auto _ : state) m.engine.clock().advanceTime(1.0 / 60);
    // Read after the loop, so it also covers sprites made during the 120 warm-up steps.
    state.counters["sprites_made"] = static_cast<double>(m.game->fieldController()->pool().created());
}
BENCHMARK(BM_SpinningReelsStep)->Unit(benchmark::kMicrosecond);

void BM_SpinningReelsFrameDrawn(benchmark::State& state) {
    SpinningMachine m;
    for (auto _ : state) m.engine.frame(1.0 / 60);
}
BENCHMARK(BM_SpinningReelsFrameDrawn)->Unit(benchmark::kMillisecond);

}  // namespace
