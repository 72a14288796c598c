#pragma once
// An open machine on the screen, headless on the virtual clock: the GPU
// engine (its frame clock runs the reels), the real game controller on a
// three-reel test machine with placeholder symbol art (one colour and mark
// per id), the spin's services stubbed and the server answering every
// report after `answerDelayMs`.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Framework.h"
#include "engine/debug/Debug.h"
#include "engine/events/ApplicationEventType.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/user/User.h"
#include "rt/core/Runtime.h"
#include "rt/core/StaticState.h"
#include "rt/engine/Engine.h"
#include "rt/render/PixelBuffer.h"
#include "rt/res/AssetManager.h"
#include "rt/res/Texture.h"
#include "slots/core/tasks/SpinServices.h"
#include "slots/core/tasks/TaskWait.h"
#include "slots/game/controller/GameController.h"
#include "slots/game/controller/SoundHook.h"
#include "slots/game/gamefield/FieldLayout.h"
#include "support/CoreState.h"
#include "support/MachineArt.h"
#include "support/SlotFixtures.h"

namespace machine_test {

using namespace slotfx;

struct Fixture : ::testing::Test {
    static constexpr double kFrameMs = 1000.0 / 60;

    rt::Runtime run{[] {
        rt::Runtime::Options o;
        o.virtualClock = true;
        return o;
    }()};
    rt::Engine engine{run, [] {
                          rt::Engine::Options o;
                          o.width = static_cast<int>(FieldLayout::rootWidth(3));
                          o.height = static_cast<int>(FieldLayout::rootHeight() + 64);
                          return o;
                      }()};
    rt::AssetManager assets;
    std::shared_ptr<HallModel> hall;
    std::unique_ptr<GameModel> model;
    std::shared_ptr<GameScreen> screen;
    std::unique_ptr<GameController> game;

    rt::Value answer;             // what the server answers a report
    double answerDelayMs = 50;
    int reports = 0;
    std::vector<double> reportStakes;  // the stake each report carried
    std::vector<std::string> sounds;   // "play NAME" / "stop NAME"
    int clicks = 0;

    void SetUp() override {
        rt::StaticState::resetAll();
        resetCoreState();
        freshServices();
        SpinServices::reset();
        EventDispatcherFW::reset();
        Debug::reset();
        addSymbolArt(assets);
        auto& s = SpinServices::get();
        s.showNextPromo = [](std::string_view) { return std::optional<std::string>(); };
        s.showPopup = [](std::string_view) {};
        s.addEventToQueue = [](const rt::Value&, std::string_view, std::string_view) {};
        s.connectionAvailable = [] { return true; };
        s.T = [](std::string_view t) { return std::string(t); };
        s.readPlayer = [](SpinServices::Answer cb, SpinServices::Answer) { cb(rt::Value::object()); };
        s.callGame = [this](const std::string&, const rt::Value&, SpinServices::Answer cb, SpinServices::Answer) {
            ++reports;
            reportStakes.push_back(model->currentBet());
            rt::Value a = answer;
            run.setTimeout(answerDelayMs, [cb, a] { cb(a); });
        };
        SoundHook::install(
            [this](const std::string&, const std::string& sound, const std::string&, int, bool restart) {
                sounds.push_back("play " + sound + (restart ? " restart" : ""));
            },
            [this](const std::string&, const std::string& sound) { sounds.push_back("stop " + sound); });
        Framework::addEventListener(FwEventType::GAME_CLICK, [this](const FwEvent&) { ++clicks; });
        Framework::user().setExternalID("4711");
        player(1e6);
        answer = rt::Value::object({{"spinResult", rt::Value::array({1, 2, 3})}, {"credits", 1e6}, {"level", 9}});
        engine.start();
    }

    void TearDown() override {
        game.reset();
        screen.reset();
        rt::StaticState::resetAll();
    }

    void player(double credits, int level = 9) {
        Framework::user().set("credits", credits);
        Framework::user().set("level", level);
        Framework::user().set("rating", 1000);
    }

    void open(std::shared_ptr<HallModel> h, int betPos = 1) {
        hall = std::move(h);
        model = modelOn(hall, 7);
        model->setBetPos(betPos);
        screen = rt::make<GameScreen>();
        engine.stage().addChild(screen);
        game = std::make_unique<GameController>(*model, screen, assets);
    }

    void frames(int n) { run.advance(n * kFrameMs); }
    // Steps a frame at a time until pred holds; false after maxMs.
    bool advanceUntil(const std::function<bool()>& pred, double maxMs = 10000) {
        for (double t = 0; t < maxMs; t += kFrameMs) {
            if (pred()) return true;
            run.advance(kFrameMs);
        }
        return pred();
    }
    bool waiting() const {
        return game && game->taskmanager() &&
               std::dynamic_pointer_cast<TaskWait>(game->taskmanager()->currentTask()) != nullptr;
    }

    // The stops that show `cells` in the middle row.
    void nextShows(const std::vector<int>& cells) { model->setNextResult(stopsShowing(cells)); }

    // A tap at a stage point.
    void tap(double x, double y) {
        engine.touches().begin(1, x, y);
        engine.touches().end(1, x, y);
    }
    void tapSpinButton() {
        auto b = game->spinButton();
        rt::Rect r = b->getBounds(nullptr);
        tap(r.x + r.width / 2, r.y + r.height / 2);
    }
    // A stage point on the reels.
    static rt::Point onReels(double dy = 0) { return {FieldLayout::FIELD_X + 150, FieldLayout::FIELD_Y + 60 + dy}; }

    // Every reel's visible rows as one grid, row after row (the evaluation's order).
    std::vector<int> shownGrid() const {
        FieldController* f = game->fieldController();
        std::vector<int> grid(static_cast<size_t>(3 * f->reelCount()));
        for (int c = 0; c < f->reelCount(); ++c) {
            auto rows = f->reel(c)->visibleTypes();
            for (int r = 0; r < 3; ++r) grid[static_cast<size_t>(r * f->reelCount() + c)] = rows[static_cast<size_t>(r)];
        }
        return grid;
    }
};

}  // namespace machine_test
