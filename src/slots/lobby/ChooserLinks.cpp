/*
 * Supplies the chooser's default links and keeps the one running game, a screen and its
 * controller, in a room shared by the setup, show and destroy links. setupGame fills the room,
 * showGame attaches its screen to the scene, and stopAndDestroyGame empties it and announces
 * GAME_DESTROYED.
 */
#include "slots/lobby/ChooserLinks.h"

#include <memory>

#include "Framework.h"
#include "GameFacade.h"
#include "engine/debug/Debug.h"
#include "engine/display/scene/SceneGpu.h"
#include "engine/events/ApplicationEventType.h"
#include "model/game/slots/GameModel.h"
#include "model/game/slots/GameState.h"
#include "rt/core/Runtime.h"
#include "rt/core/StaticState.h"
#include "slots/game/controller/GameController.h"
#include "slots/game/controller/GameScreen.h"

namespace {

// The game container until the machine screen's own exists: the machine's
// controller on a plain game screen above the GPU layers.
struct GameRoom {
    // Declared before the controller, so that the controller is destroyed first.
    std::shared_ptr<GameScreen> screen;
    std::unique_ptr<GameController> controller;
};

GameRoom& room() {
    static GameRoom r;
    return r;
}

std::unique_ptr<ChooserLinks>& instance() {
    static std::unique_ptr<ChooserLinks> s;
    return s;
}

}  // namespace

ChooserLinks::ChooserLinks() {
    lobbyShow = [] {
        if (auto* m = GameFacade::model()) m->setState(GameState::LOBBY);
    };
    lobbyHide = [] {};
    lobbyLayer = [] { return rt::SpritePtr(); };
    eventCenterWidth = [] { return std::optional<double>(); };
    startDownloadSlots = [] {};
    setupGame = [](rt::AssetManager& assets, GameModel& model) {
        auto& r = room();
        if (r.controller) return;  // once until destroyed
        r.screen = rt::make<GameScreen>();
        r.controller = std::make_unique<GameController>(model, r.screen, assets);
    };
    showGame = [] {
        auto& r = room();
        // The parent check makes repeated calls harmless, and without a scene nothing is attached.
        if (r.screen && !r.screen->parent() && SceneGpu::scene()) SceneGpu::scene()->addChild(r.screen);
    };
    stopAndDestroyGame = [] {
        auto& r = room();
        if (!r.controller) {
            // With no game to stop the event is still sent, so a listener waiting for it is
            // answered.
            Framework::dispatchEventWith(ApplicationEventType::GAME_DESTROYED);
            return;
        }
        r.controller->stopAndDestroy([] {
            // Called from inside the controller: it is dropped on the next turn.
            auto& r = room();
            // Releasing empties the room at once, so a GAME_DESTROYED listener can already set up
            // the next game. The shared pointer is there because the posted function holds a copy
            // of it, which keeps the controller alive until that turn.
            std::shared_ptr<GameController> old(r.controller.release());
            r.screen.reset();
            if (rt::Runtime::hasCurrent()) rt::Runtime::current().post([old] {});
            Framework::dispatchEventWith(ApplicationEventType::GAME_DESTROYED);
        });
    };
}

ChooserLinks& ChooserLinks::get() {
    if (!instance()) reset();
    return *instance();
}

// Also drops a running game without stopAndDestroy(), so no GAME_DESTROYED is sent from here.
void ChooserLinks::reset() {
    instance().reset(new ChooserLinks());
    auto& r = room();
    r.controller.reset();
    r.screen.reset();
}

static const rt::StaticState::Join joinReset{"ChooserLinks", &ChooserLinks::reset, rt::StaticState::Slots};
