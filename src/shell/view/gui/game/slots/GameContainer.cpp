/*
 * Builds the slot game's view and controller inside a container and takes them down again. Two
 * flags guard the cycle: setup() works once until a teardown has finished, and stopAndDestroy()
 * ignores calls while one is running. The teardown completes in a callback from the controller,
 * which ends by announcing that the game is destroyed.
 */
#include "view/gui/game/slots/GameContainer.h"

#include "Framework.h"
#include "engine/debug/Debug.h"
#include "engine/display/scene/Scene.h"
#include "engine/events/ApplicationEventType.h"
#include "model/common/Settings.h"
#include "rt/core/Runtime.h"
#include "rt/core/StaticState.h"
#include "rt/engine/RuntimeStage.h"
#include "slots/game/GameView.h"
#include "slots/game/controller/GameController.h"
#include "slots/game/panels/control/ControlsPanelView.h"

GameContainer::GameContainer(bool flag) : EmptyUIContainerGpu(flag, QUALIFIED_NAME) {
    soundShow.clear();
    soundHide.clear();
}

// The alive token goes first, so a callback fired while the controller is being destroyed already
// sees the container as gone.
GameContainer::~GameContainer() {
    alive_.reset();
    gameController_.reset();
}

void GameContainer::reset() {
    for (auto& [name, container] : UIContainer::instances())
        if (auto game = std::dynamic_pointer_cast<GameContainer>(container)) game->gameController_.reset();
}

static const rt::StaticState::Join joinReset{"GameContainer", &GameContainer::reset};

// The model is kept by address, so it must outlive the game built on it.
void GameContainer::setup(std::shared_ptr<rt::AssetManager> assets, GameModel& model) {
    if (setup_ || !assets) return;
    setup_ = true;
    destroying_ = false;
    assets_ = std::move(assets);
    model_ = &model;
    gameView_ = rt::make<GameView>(*assets_, model);
    gameController_ = std::make_unique<GameController>(model, gameView_, *assets_);
    if (dialogGpu) dialogGpu->addChild(gameView_);
    onResize();
}

// Finds the container through the instance registry and gives the height as scaled: 100 at a scale
// of 0.5 yields 50. Without a container, view or panel it is 0.
double GameContainer::controlsPanelHeight() {
    auto& made = UIContainer::instances();
    auto it = made.find(QUALIFIED_NAME);
    auto container = it == made.end() ? nullptr : std::dynamic_pointer_cast<GameContainer>(it->second);
    auto panel = container && container->gameView_ ? container->gameView_->controlsPanelView() : nullptr;
    return panel ? panel->panelHeight() * panel->scaleY() : 0.0;
}

void GameContainer::stopAndDestroy() {
    if (!setup_ || destroying_ || !gameController_) return;
    destroying_ = true;
    // The callback captures a raw this, and the weak token tells it whether that pointer is still
    // valid.
    std::weak_ptr<bool> alive = alive_;
    gameController_->stopAndDestroy([this, alive] {
        if (alive.expired()) return;
        setup_ = false;
        destroying_ = false;
        gameView_.reset();
        // The controller calls back from inside itself: it goes on the next turn.
        if (rt::Runtime::hasCurrent()) {
            std::shared_ptr<GameController> done(gameController_.release());
            rt::Runtime::current().post([done] {});
        }
        // Sent last, with the flags already cleared, so a listener finds setup() open again.
        Framework::dispatchEventWith(ApplicationEventType::GAME_DESTROYED);
    });
}

void GameContainer::onResize() {
    const auto& stage = Framework::stage();
    Debug::log("GameContainer:: " + std::to_string(Scene::width()) + " x " + std::to_string(Settings::APP_HEIGHT()) +
               ", stage " + std::to_string(stage ? stage->stageWidth() : 0) + " x " +
               std::to_string(stage ? stage->stageHeight() : 0));
    Debug::log("GameContainer:: offset " + std::to_string(Scene::offsetX()) + ", " + std::to_string(Scene::offsetY()) +
               ", scale " + std::to_string(Scene::scaleFactor()));
}
