#pragma once
// The slot screen: one GPU container holding the game view of the open
// machine. The slot chooser sets it up with the shared texture store and the
// chosen machine's model (which makes the game view and the game controller),
// shows it, and asks it to stop and destroy the game before it opens another
// machine or returns to the lobby; "ApplicationEventType::GAME_DESTROYED"
// says when that is done. A second set-up while one is live, and a second
// teardown while one runs, are ignored.

#include <functional>
#include <memory>

#include "engine/display/EmptyUIContainerGpu.h"
#include "rt/res/AssetManager.h"

class GameController;
class GameModel;
class GameView;

class GameContainer : public EmptyUIContainerGpu {
public:
    static constexpr const char* QUALIFIED_NAME = "view.gui.game.slots::GameContainer";

    static std::shared_ptr<GameContainer> getInstance() { return UIContainerGpu::getInstance<GameContainer>(); }

    explicit GameContainer(bool flag);
    ~GameContainer() override;

    void setup(std::shared_ptr<rt::AssetManager> assets, GameModel& model);
    bool isSetup() const { return setup_; }
    bool destroying() const { return destroying_; }
    const std::shared_ptr<GameView>& gameView() const { return gameView_; }
    GameController* gameController() const { return gameController_.get(); }
    GameModel* gameModel() const { return model_; }

    // The open machine's controls panel, as the stage sees it; 0 while none is open.
    static double controlsPanelHeight();

    void stopAndDestroy();
    void onResize() override;
    // The machine's controller reads the game facade's model while it tears
    // down, so the one reset lets go of it before the facade lets go of the model.
    static void reset();

private:
    std::shared_ptr<rt::AssetManager> assets_;
    GameModel* model_ = nullptr;
    std::shared_ptr<GameView> gameView_;
    std::unique_ptr<GameController> gameController_;
    bool setup_ = false;
    bool destroying_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
