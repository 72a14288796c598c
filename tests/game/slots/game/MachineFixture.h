#pragma once
// An open machine on the screen, headless on the virtual clock: the GPU
// engine at the 16:9 design size (its frame clock runs the reels), the game
// view with the real game controller on a three-reel test machine, the
// screen's layout files and panel art from the demo content, placeholder
// symbol art (one colour and mark per id), the spin's services stubbed and
// the server answering every report after `answerDelayMs`.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FontAssets.h"
#include "Framework.h"
#include "FrameworkGpu.h"
#include "engine/classes/Locale.h"
#include "engine/debug/Debug.h"
#include "engine/display/scene/Scene.h"
#include "engine/events/ApplicationEventType.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/user/User.h"
#include "model/common/Settings.h"
#include "model/generated/BuiltinGameData.h"
#include "rt/core/Runtime.h"
#include "rt/core/StaticState.h"
#include "rt/engine/Engine.h"
#include "rt/engine/RuntimeStage.h"
#include "rt/io/Storage.h"
#include "rt/render/PixelBuffer.h"
#include "rt/res/AssetManager.h"
#include "rt/res/Texture.h"
#include "slots/core/tasks/SpinServices.h"
#include "slots/core/tasks/TaskWait.h"
#include "slots/game/GameView.h"
#include "slots/game/controller/GameController.h"
#include "slots/game/controller/SoundHook.h"
#include "slots/game/panels/control/ControlsPanelView.h"
#include "slots/game/panels/status/StatusBarView.h"
#include "slots/game/panels/tournament/TournamentView.h"
#include "support/CoreState.h"
#include "support/MachineArt.h"
#include "support/ServicesLinks.h"
#include "support/SlotFixtures.h"
#include "support/SourceTree.h"
#include "support/VirtualRuntime.h"

namespace machine_test {

using namespace slotfx;

// The first three lines of the demo layout "slot3" (middle, top and bottom rows of five reels).
inline constexpr const char* kFiveReelLines = "5,6,7,8,9|0,1,2,3,4|10,11,12,13,14";

struct Fixture : ::testing::Test {
    static constexpr double kFrameMs = 1000.0 / 60;
    static constexpr int kWidth = 1138, kHeight = 640;

    rt::Runtime run{testsupport::virtualClock()};
    rt::Engine engine{run, [] {
                          rt::Engine::Options o;
                          o.width = kWidth;
                          o.height = kHeight;
                          return o;
                      }()};
    std::shared_ptr<rt::AssetManager> assets = std::make_shared<rt::AssetManager>(1);
    std::shared_ptr<rt::RuntimeStage> appStage;
    std::shared_ptr<HallModel> hall;
    std::unique_ptr<GameModel> model;
    std::shared_ptr<GameView> screen;
    std::unique_ptr<GameController> game;

    rt::Value answer;  // what the server answers a report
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
        Debug::setEcho(false);
        rt::Storage::setInstallDir(testsupport::contentDir());
        FontAssets::init();
        Locale::setGameTokens(BuiltinGameData::gameTokens());
        stageOf(kWidth, kHeight);
        Settings::setSetting("APP_HEIGHT", 640);
        FrameworkGpu::assetManager = assets;
        for (const char* a :
             {"Slot1/Slot", "ControlsPanel/ControlsPanel", "Statusbar/Statusbar", "Tournament/Tournament"})
            loadDemoAtlas(a);
        addSymbolArt(*assets);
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
        SoundHook::install([this](const std::string&, const std::string& sound, const std::string&, int,
                                  bool restart) { sounds.push_back("play " + sound + (restart ? " restart" : "")); },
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

    // The application's stage at a size, the scene at scale 1 and the 16:9 design width.
    void stageOf(int w, int h) {
        appStage = std::make_shared<rt::RuntimeStage>(w, h);
        testsupport::frameworkLinks();  // the framework's hooks, as the program wires them
        Framework::setStage(appStage);
        Scene::setScaleFactor(1);
        Scene::setOffsetX(0);
        Scene::WIDTH_169 = 1138;
    }

    // An atlas of the demo content ("Folder/Name") into the shared texture store.
    void loadDemoAtlas(const std::string& path) {
        const std::string base = testsupport::contentDir() + "/sources/" + path;
        auto png = rt::Storage::readFile(base + ".png");
        auto xml = rt::Storage::readText(base + ".xml");
        ASSERT_TRUE(png && xml) << "no demo content at " << base;
        ASSERT_TRUE(assets->addTextureAtlas(path, *png, *xml));
    }

    // The placeholder symbols out of the store, so an atlas's symbols show.
    void removeSymbolArt() {
        for (int id : testStrip()) {
            std::string name = SymbolModel(id).getTextureName();
            assets->removeTexture(name);
            assets->removeTexture(name + "s");
        }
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
        screen = rt::make<GameView>(*assets, *model);
        engine.stage().addChild(screen);
        game = std::make_unique<GameController>(*model, screen, *assets);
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
    // The spin button's middle, or the stop button's while that shows.
    rt::Point spinButtonPoint() const {
        auto p = game->controlsPanel();
        auto b = p->spinBtn()->visible() ? p->spinBtn() : p->stopBtn();
        rt::Rect r = b->getBounds(nullptr);
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    void tapSpinButton() {
        rt::Point p = spinButtonPoint();
        tap(p.x, p.y);
    }
    bool showsStop() const { return game->controlsPanel()->stopBtn()->visible(); }
    // A stage point on the second reel's top row.
    rt::Point onReels(double dy = 0) const {
        auto back = game->fieldView()->getDialogElement("root|GameField|ReelsContainer|reel2|back");
        rt::Rect r = back->getBounds(nullptr);
        return {r.x + r.width / 2, r.y + 60 + dy};
    }

    // Every reel's visible rows as one grid, row after row (the evaluation's order).
    std::vector<int> shownGrid() const {
        FieldController* f = game->fieldController();
        std::vector<int> grid(static_cast<size_t>(3 * f->reelCount()));
        for (int c = 0; c < f->reelCount(); ++c) {
            auto rows = f->reel(c)->visibleTypes();
            for (int r = 0; r < 3; ++r)
                grid[static_cast<size_t>(r * f->reelCount() + c)] = rows[static_cast<size_t>(r)];
        }
        return grid;
    }
};

}  // namespace machine_test
