#pragma once
// The controller of the open machine: builds the status bar, the controls
// panel, the reel field and the tournament panel into the game view, owns
// the scheduler with the four permanent tasks, turns clicks, taps and swipes
// into task steps, carries out for the tasks
// what touches the screen (reels, win lines, the big win, feature
// animations, sounds), sends the player to the lobby when the level falls
// below the machine's, and tears everything down when the machine is left.
//
// Bet and line changes asked for while a spin runs wait for the next wait
// task, so a spin is paid on the stake it took; a teardown asked for during
// a spin completes at the spin's award or at the next wait task, whichever
// comes first; a second teardown request while one is under way is ignored.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/events/EventDispatcher.h"
#include "rt/res/AssetManager.h"
#include "rt/text/TextField.h"
#include "rt/time/FrameClock.h"
#include "slots/animation/skeletal/SkeletalAnimation.h"
#include "slots/core/managers/TaskManager.h"
#include "slots/core/tasks/IGameController.h"
#include "slots/game/GameView.h"
#include "slots/game/controller/BigWin.h"
#include "slots/game/gamefield/FieldController.h"
#include "slots/game/gamefield/FieldView.h"
#include "slots/utils/TextFieldAnim.h"

class ControlsPanelView;
class ControlsPanelController;
class StatusBarView;
class StatusBarController;
class TournamentView;
class TournamentController;

class TaskCalculateStatistic;
class GambleGameController;
class GambleGameView;

class GameController : public IGameController {
public:
    static constexpr double BIG_WIN_DELAY = BigWin::DELAY;
    // From the splash's start until its number has counted up, shown and shrunk away.
    static constexpr double BIG_WIN_SECONDS = BIG_WIN_DELAY + 1.9333 + 0.1;
    static constexpr double AUTO_HOLD_SPINS = 9999;

    // Needs the GPU engine (its frame clock runs the reels).
    GameController(GameModel& model, std::shared_ptr<GameView> view, const rt::AssetManager& assets);
    ~GameController() override;
    GameController(const GameController&) = delete;
    GameController& operator=(const GameController&) = delete;

    // Player input.
    void tryStartSpin();
    void tryStartFreeSpin();
    void stopReelsForce();
    void autoGameHandler();
    void trySetMaxBet();
    // A bet position or a line count: at once while the machine waits, else at the next wait.
    void setBetPos(int pos);
    void setLines(int lines);
    bool waitIsCurrent() const;
    // Opens the red/black gamble on the last win while the machine waits.
    void startGambleGame();

    // The administrators' shortcuts (keys of the GPU stage): Control with S
    // opens the payout simulator, with D the next-result picker, for admin 1 or 3.
    static constexpr const char* SPIN_TEST_DIALOG = "view.popups.game.slots::SpinTestDialog";
    static constexpr const char* SPIN_RESULT_TEST_DIALOG = "view.popups.game.slots::SpinResultTestDialog";
    void keyDown(uint32_t keyCode);
    void keyUp(uint32_t keyCode);

    // The owner.
    void stopAndDestroy(std::function<void()> cb);
    void destroy();
    bool destroyed() const { return destroyed_; }

    // IGameController
    GameModel& gameModel() override { return model_; }
    TaskManager* taskmanager() override { return taskManager_.get(); }
    int promoSpinCounter() const override { return promoSpinCounter_; }
    bool canStopReels() const override { return canStopReels_; }
    bool forceStop() const override { return forceStop_; }
    void startSpin() override;
    void nextReward(bool fromTaskStatistic = false) override;
    void stopReel(int id, int resultPos) override;
    void startIntrigue() override;
    void stopAnimation() override;
    void startRespin(bool firstTime) override;
    void startRewind() override;
    void slideReel(int reelId, int direct) override;
    void showWinRewards(const std::vector<LineResult>& lines, bool isAnimated, bool canShowBigWin = false) override;
    void showWinArray(const std::vector<int>& cells) override;
    void showSpinBtn() override;
    void showStopBtn() override;
    // The wheel for the sector; null (logged) for a sector the rules lack.
    std::shared_ptr<IBonusView> createBonusView(int winSector) override;
    void addBonusView(const std::shared_ptr<IBonusView>& view) override;
    void waitStarted() override;

    const GameModel& gameModel() const { return model_; }
    const rt::AssetManager& assetManager() const { return assets_; }
    bool useAnimations() const { return false; }
    rt::FrameClock& clock() const { return *clock_; }
    const std::shared_ptr<GameView>& gameView() const { return view_; }
    const rt::SpritePtr& fieldLayer() const { return view_->fieldLayer(); }
    const rt::SpritePtr& animationsLayer() const { return view_->animationLayer(); }
    const rt::SpritePtr& backAnimationsLayer() const { return view_->backAnimationLayer(); }
    const rt::SpritePtr& swapLayer() const { return view_->swapLayer(); }
    FieldController* fieldController() const { return fieldController_.get(); }
    const std::shared_ptr<FieldView>& fieldView() const { return fieldView_; }
    ControlsPanelController* controlsPanelController() const { return controlsPanelController_.get(); }
    StatusBarController* statusBarController() const { return statusBarController_.get(); }
    TournamentController* tournamentController() const { return tournamentController_.get(); }
    const std::shared_ptr<ControlsPanelView>& controlsPanel() const { return controlsPanel_; }
    const std::shared_ptr<StatusBarView>& statusBar() const { return statusBar_; }
    const std::shared_ptr<TournamentView>& tournament() const { return tournament_; }
    const SkeletalAnimationPtr& bigWinAnim() const { return bigWinAnim_; }
    // The open gamble game, if any.
    GambleGameController* gambleGameController() const { return gambleGameController_.get(); }
    const std::shared_ptr<GambleGameView>& gambleGameView() const { return gambleGameView_; }
    // Where the wheel and the gamble go: the top layer of the game view.
    const rt::SpritePtr& dialogLayer() const { return view_->swapLayer(); }
    const std::shared_ptr<rt::TextField>& bigWinTf() const { return bigWinTf_; }
    double bigWinSecondsLeft() const override;
    void endBigWin();
    // The machine's big-win factor (10 unless its configuration sets another).
    double bigWinFactor() const;

private:
    void onStopReel(const FwEvent& e);
    void onUserChanged(const FwEvent& e);
    void calculateStatistic(const FwEvent& e);
    void showBigWin();
    void postDestroy();
    std::string machineName() const;

    GameModel& model_;
    std::shared_ptr<GameView> view_;
    const rt::AssetManager& assets_;
    std::shared_ptr<rt::FrameClock> clock_;
    std::unique_ptr<TaskManager> taskManager_;
    std::shared_ptr<FieldView> fieldView_;
    std::unique_ptr<FieldController> fieldController_;
    std::shared_ptr<StatusBarView> statusBar_;
    std::unique_ptr<StatusBarController> statusBarController_;
    std::shared_ptr<ControlsPanelView> controlsPanel_;
    std::unique_ptr<ControlsPanelController> controlsPanelController_;
    std::shared_ptr<TournamentView> tournament_;
    std::unique_ptr<TournamentController> tournamentController_;
    SkeletalAnimationPtr bigWinAnim_;
    std::shared_ptr<rt::TextField> bigWinTf_;
    std::unique_ptr<TextFieldAnim> bigWinCount_;
    double bigWinEndsAt_ = 0;  // on the frame clock
    int bigWinShown_ = 0;      // counts the big wins shown and ended, so a late number knows it is late
    std::shared_ptr<TaskCalculateStatistic> taskTest_;
    std::unique_ptr<GambleGameController> gambleGameController_;
    std::shared_ptr<GambleGameView> gambleGameView_;
    EventToken gambleToken_{};
    void closeGambleGame();
    std::function<void()> stopCb_;
    int promoSpinCounter_ = 0;
    bool canStopReels_ = false;
    bool forceStop_ = false;
    bool destroyed_ = false;
    bool teardownAsked_ = false;
    bool controlKey_ = false;
    rt::ListenerId keyDownId_ = 0, keyUpId_ = 0;
    bool destroyPosted_ = false;
    std::optional<int> pendingBetPos_, pendingLines_;
    EventToken stopReelToken_{}, dialogToken_{}, testToken_{}, awardToken_{}, userToken_{};
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
