/*
 * Runs an open machine: it builds the panels and the reel field, starts the task manager that
 * drives a spin, and offers the tasks calls that move reels, show wins and start features. Input
 * acts on the current task: a tap finishes the waiting one, a forced stop skips the stopping one,
 * and bet or line changes made in mid-spin are kept until waitStarted(). Leaving in mid-spin waits
 * for the award or the next wait, after which destroy() takes the pieces down once and runs the
 * caller's callback last.
 */
#include "slots/game/controller/GameController.h"

#include <cmath>
#include <stdexcept>

#include "Framework.h"
#include "GameFacade.h"
#include "engine/debug/Debug.h"
#include "engine/events/ApplicationEventType.h"
#include "engine/events/FwEventType.h"
#include "engine/managers/PopupManager.h"
#include "engine/user/User.h"
#include "engine/user/UserConsts.h"
#include "model/game/slots/GameModel.h"
#include "model/game/slots/HallModel.h"
#include "model/game/slots/ScenarioManager.h"
#include "rt/engine/Engine.h"
#include "rt/input/KeyboardEvent.h"
#include "slots/animation/AnimationParser.h"
#include "slots/animation/skeletal/SkeletalSprite.h"
#include "slots/animation/skeletal/utils/SkeletalParser.h"
#include "slots/bonus/BonusWheelView.h"
#include "slots/core/tasks/TaskCalculateStatistic.h"
#include "slots/core/tasks/TaskCheckResultSpin.h"
#include "slots/core/tasks/TaskFreeGameStart.h"
#include "slots/core/tasks/TaskStartSpin.h"
#include "slots/core/tasks/TaskStopSpin.h"
#include "slots/core/tasks/TaskWait.h"
#include "slots/gamblegame/GambleGameView.h"
#include "slots/gamblegame/controller/GambleGameController.h"
#include "slots/gamblegame/model/GambleGameModel.h"
#include "slots/game/controller/SoundHook.h"
#include "slots/game/panels/control/ControlsPanelView.h"
#include "slots/game/panels/control/controller/ControlsPanelController.h"
#include "slots/game/panels/status/StatusBarView.h"
#include "slots/game/panels/status/controller/StatusBarController.h"
#include "slots/game/panels/tournament/TournamentView.h"
#include "slots/game/panels/tournament/controller/TournamentController.h"

namespace {
rt::FrameClock& engineClock() {
    rt::Engine* e = rt::Engine::current();
    if (!e) throw std::logic_error("GameController needs the GPU engine");
    return e->clock();
}
}  // namespace

GameController::GameController(GameModel& model, std::shared_ptr<GameView> view, const rt::AssetManager& assets)
    : model_(model), view_(std::move(view)), assets_(assets) {
    // Throws when there is no engine, before any view or listener exists. The rest of the
    // constructor then uses Engine::current() without checking it.
    engineClock();
    clock_ = rt::Engine::current()->clockPtr();
    model_.setCurrentLines(static_cast<int>(model_.lines().size()));
    ScenarioManager* scenarios = GameFacade::scenarioManager();
    if (scenarios && scenarios->curScenario() && model_.currentHallModel())
        scenarios->defineScenarioSubstitutes(*model_.currentHallModel(), model_);

    // Each layout step needs the views added before it: bar, panel, field, tournament.
    statusBar_ = rt::make<StatusBarView>(model_);
    statusBarController_ = std::make_unique<StatusBarController>(statusBar_, *this);
    view_->addStatusBar(statusBar_);
    controlsPanel_ = rt::make<ControlsPanelView>(model_, assets_);
    controlsPanelController_ = std::make_unique<ControlsPanelController>(controlsPanel_, *this);
    view_->addControlsPanel(controlsPanel_);
    fieldView_ = rt::make<FieldView>(model_);
    fieldController_ = std::make_unique<FieldController>(fieldView_, *this);
    view_->addField(fieldView_);
    tournament_ = rt::make<TournamentView>(model_);
    tournamentController_ = std::make_unique<TournamentController>(tournament_, *this);
    view_->addTournament(tournament_);

    taskManager_ = std::make_unique<TaskManager>(this);
    taskManager_->addTask(std::make_shared<TaskWait>(), 10);
    taskManager_->addTask(std::make_shared<TaskStartSpin>(), 10);
    taskManager_->addTask(std::make_shared<TaskStopSpin>(), 10);
    taskManager_->addTask(std::make_shared<TaskCheckResultSpin>(), 10);

    std::weak_ptr<bool> alive = alive_;
    // This listener sits on the controller itself and needs no alive check. Those below are held
    // by the framework, the user and the stage, so they test alive before they touch the
    // controller.
    stopReelToken_ = addEventListener(STOP_REEL, [this](const FwEvent& e) { onStopReel(e); });
    dialogToken_ = Framework::addEventListener(FwEventType::DIALOG_SHOW_EVENT, [this, alive](const FwEvent&) {
        if (!alive.expired()) stopReelsForce();
    });
    testToken_ = Framework::addEventListener(ApplicationEventType::START_TEST_SPINS, [this, alive](const FwEvent& e) {
        if (!alive.expired()) calculateStatistic(e);
    });
    userToken_ = Framework::user().addEventListener(UserConsts::EVENT_VALUE_CHANGED, [this, alive](const FwEvent& e) {
        if (!alive.expired()) onUserChanged(e);
    });
    auto& stage = rt::Engine::current()->stage();
    keyDownId_ = stage.addEventListener(rt::KeyboardEvent::KEY_DOWN, [this, alive](rt::Event& e) {
        if (auto* k = dynamic_cast<rt::KeyboardEvent*>(&e); k && !alive.expired()) keyDown(k->keyCode());
    });
    keyUpId_ = stage.addEventListener(rt::KeyboardEvent::KEY_UP, [this, alive](rt::Event& e) {
        if (auto* k = dynamic_cast<rt::KeyboardEvent*>(&e); k && !alive.expired()) keyUp(k->keyCode());
    });
    // Started last, so that the first task finds the views, their controllers and the listeners in
    // place.
    taskManager_->start();
}

GameController::~GameController() {
    // If the owner drops the controller without a teardown, the pieces are still taken down, but a
    // callback left by stopAndDestroy() is discarded instead of being called from a destructor.
    if (!destroyed_) {
        stopCb_ = nullptr;
        destroy();
    }
    alive_.reset();
}

std::string GameController::machineName() const { return "slot_" + std::to_string(model_.currentGameId()); }

// Also false after destroy(), which drops the task manager; bet, line and gamble requests are then
// not carried out.
bool GameController::waitIsCurrent() const {
    return taskManager_ && std::dynamic_pointer_cast<TaskWait>(taskManager_->currentTask()) != nullptr;
}

// ---- input ----

void GameController::tryStartSpin() {
    // The click is announced for every tap, including one in mid-spin that starts nothing. A spin
    // begins only by finishing the waiting task.
    Framework::dispatchEventWith(FwEventType::GAME_CLICK);
    if (!taskManager_) return;
    if (auto t = std::dynamic_pointer_cast<TaskWait>(taskManager_->currentTask())) t->finish();
}

void GameController::tryStartFreeSpin() {
    if (!taskManager_) return;
    if (auto t = std::dynamic_pointer_cast<TaskFreeGameStart>(taskManager_->currentTask())) t->finish();
}

// Hurries the reels only while the stopping task is current, but ends automatic play in every
// case. A dialog opening comes through here too.
void GameController::stopReelsForce() {
    if (taskManager_ && std::dynamic_pointer_cast<TaskStopSpin>(taskManager_->currentTask())) {
        forceStop_ = true;
        taskManager_->skip();
    }
    model_.setIsAutoGame(false);
}

void GameController::autoGameHandler() {
    if (model_.isAutoGame()) return;
    // Automatic play is switched on and its counter filled before the tap, so a spin started by
    // that tap already runs as an automatic one.
    model_.setIsAutoGame(true);
    model_.setAutoSpinCounter(static_cast<int>(AUTO_HOLD_SPINS));
    tryStartSpin();
}

// Unlike setBetPos(), a request in mid-spin is dropped and not kept for later.
void GameController::trySetMaxBet() {
    if (!waitIsCurrent() || model_.isAutoGame()) return;
    model_.setBetPos(static_cast<int>(model_.bets().size()) - 1);
}

void GameController::setBetPos(int pos) {
    // The bet must not change under a running spin, so a change made then is stored; of several,
    // the last one wins. setLines() works the same way.
    if (waitIsCurrent())
        model_.setBetPos(pos);
    else
        pendingBetPos_ = pos;
}

void GameController::setLines(int lines) {
    if (waitIsCurrent())
        model_.setCurrentLines(lines);
    else
        pendingLines_ = lines;
}

// Applies what was stored during the spin, the bet before the lines, and clears it so that the
// next wait does not apply it again.
void GameController::waitStarted() {
    if (pendingBetPos_) model_.setBetPos(*pendingBetPos_);
    if (pendingLines_) model_.setCurrentLines(*pendingLines_);
    pendingBetPos_.reset();
    pendingLines_.reset();
    // A teardown asked for after the award (say, in the user update) ends here.
    if (teardownAsked_) postDestroy();
}

// ---- for the tasks ----

void GameController::startSpin() {
    ++promoSpinCounter_;
    Debug::log("GameController::startSpin - spin " + std::to_string(promoSpinCounter_) + " of this machine");
    if (const auto& hall = model_.currentHallModel()) hall->setSpinCounter(hall->spinCounter() + 1);
    if (fieldController_) fieldController_->startReels();
    // Stays true until onStopReel() has seen the last reel stop.
    canStopReels_ = true;
    // A spin tapped while a big win still shows ends it: no number runs into the next spin.
    endBigWin();
    nextReward();
    view_->stopAnimation();
}

void GameController::endBigWin() {
    if (bigWinTf_) clock_->removeTweens(bigWinTf_);
    if (bigWinTf_) bigWinTf_->removeFromParent(true);
    if (bigWinAnim_) bigWinAnim_->removeFromParent(true);
    bigWinCount_.reset();
    bigWinTf_.reset();
    bigWinAnim_.reset();
    bigWinEndsAt_ = 0;
    // The number of a big win comes from a delayed call that is not cancelled here. Raising the
    // count makes that call find a different value and return.
    ++bigWinShown_;
}

void GameController::nextReward(bool fromTaskStatistic) { model_.nextSpinResult(fromTaskStatistic); }

void GameController::stopReel(int id, int resultPos) {
    if (fieldController_) fieldController_->stopReels(id, resultPos);
}

void GameController::startIntrigue() {
    view_->playIntrigueAnimation(machineName());
    if (fieldController_) fieldController_->startIntrigue();
}

void GameController::stopAnimation() { view_->stopAnimation(); }

void GameController::startRespin(bool firstTime) {
    if (firstTime)
        view_->playStartRespinAnimation(machineName());
    else
        view_->playWinRespinAnimation(machineName());
    std::weak_ptr<bool> alive = alive_;
    // The delayed call survives destroy(), which leaves alive_ valid until the destructor runs, so
    // destroyed_ has to be tested as well.
    clock_->delayCall(model_.respinTimeDelay(), [this, alive] {
        if (alive.expired() || destroyed_) return;
        if (fieldController_) fieldController_->startRespin();
        view_->playIntrigueAnimation(machineName());
        SoundHook::play("respin_sound");
    });
}

void GameController::startRewind() {
    if (fieldController_) fieldController_->startRewind();
    SoundHook::play("rewind_sound");
    std::weak_ptr<bool> alive = alive_;
    // The reels and the sound start at once, and the rewind animation follows 0.8 s later.
    clock_->delayCall(0.8, [this, alive] {
        if (!alive.expired() && !destroyed_) view_->playRewindAnimation(machineName());
    });
}

void GameController::slideReel(int reelId, int direct) {
    // Sound names count from 1: reel 0 plays "slide_sound_1".
    SoundHook::play("slide_sound_" + std::to_string(reelId + 1));
    if (fieldController_) fieldController_->startSlide(reelId, direct);
}

double GameController::bigWinFactor() const { return BigWin::factorOf(model_.currentGameId()); }

// The win animation follows the size of the win alone. With canShowBigWin false, a big win still
// plays "win_big", only without the splash and its counting number.
void GameController::showWinRewards(const std::vector<LineResult>& lines, bool isAnimated, bool canShowBigWin) {
    SoundHook::play("slot_win");
    if (fieldController_) fieldController_->showWinLines(lines, isAnimated);
    if (controlsPanelController_) controlsPanelController_->update();
    bool big = BigWin::is(model_);
    view_->playWinAnimation(machineName(), big);
    if (canShowBigWin && big) showBigWin();
}

// Measured from the end time showBigWin() sets: one second in, BIG_WIN_SECONDS less 1 remains.
// endBigWin() sets the end time to 0, so nothing remains from then on.
double GameController::bigWinSecondsLeft() const {
    if (!bigWinAnim_ && !bigWinTf_ && bigWinEndsAt_ <= clock_->elapsedTime()) return 0;
    return std::max(0.0, bigWinEndsAt_ - clock_->elapsedTime());
}

// Starts the splash now and the number after BIG_WIN_DELAY. With a splash, its COMPLETE event
// removes both; without one, the number removes itself after shrinking.
void GameController::showBigWin() {
    bigWinEndsAt_ = clock_->elapsedTime() + BIG_WIN_SECONDS;
    const rt::SpritePtr& layer = view_->animationLayer();
    bigWinAnim_ = AnimationParser::getSkeletal("big_win", "", layer, 1, true);
    if (bigWinAnim_ && !(bigWinAnim_->sprite() && bigWinAnim_->sprite()->skeleton())) {
        // Without its bundle the splash would never end: the number shows alone.
        Debug::warn("GameController::showBigWin - no skeleton \"big_win\"");
        bigWinAnim_->removeFromParent(true);
        bigWinAnim_.reset();
    }
    if (bigWinAnim_) {
        std::weak_ptr<bool> alive = alive_;
        // Held weakly, because the listener belongs to the animation and a strong pointer would
        // keep it alive through itself.
        std::weak_ptr<SkeletalAnimation> anim = bigWinAnim_;
        bigWinAnim_->addEventListener(BaseAnimation::COMPLETE, [this, alive, anim](rt::Event&) {
            if (alive.expired()) return;
            if (bigWinTf_) {
                clock_->removeTweens(bigWinTf_);
                bigWinTf_->removeFromParent(true);
                bigWinTf_.reset();
                bigWinCount_.reset();
            }
            if (auto a = anim.lock()) a->removeFromParent(true);
            // Clears the member only if it still holds this splash, not one shown since.
            if (bigWinAnim_ == anim.lock()) bigWinAnim_.reset();
        });
        bigWinAnim_->playAnimationByName("ANIM4");
        bigWinAnim_->setLoop(false);
    }
    double win = model_.lastWin();
    std::weak_ptr<bool> alive = alive_;
    // The delayed call keeps this count and compares it later; endBigWin() or another big win
    // changes bigWinShown_ and so cancels the number.
    int shown = ++bigWinShown_;
    clock_->delayCall(BIG_WIN_DELAY, [this, alive, win, shown] {
        // Not once the big win was ended (a spin came first).
        if (alive.expired() || destroyed_ || shown != bigWinShown_) return;
        rt::TextFormat f;
        f.font = "BigNoodleTitlingCyr";
        f.size = 140;
        f.color = 0xFDE797;
        auto tf = rt::make<rt::TextField>(665, 140, "", f);
        // The pivot is the middle of the field, so the scale tweens grow and shrink it around its
        // centre.
        tf->setPivotX(665 / 2.0);
        tf->setPivotY(140 / 2.0);
        tf->setPosition(567, 522);
        tf->setScale(0.5);
        tf->setTouchable(false);
        view_->animationLayer()->addChild(tf);
        bigWinTf_ = tf;
        // The count-up from 0 to the win over 1.1 s, grouped by thousands.
        std::weak_ptr<rt::TextField> weak = tf;
        bigWinCount_ = std::make_unique<TextFieldAnim>(tf, 1.1);
        bigWinCount_->setTextNumber(0);
        // The fraction is cut off: a win of 1234.7 counts up to 1234.
        bigWinCount_->setText(std::to_string(static_cast<long long>(std::floor(win))));
        rt::TweenOptions grow;
        grow.transition = "easeInOut";
        clock_->tween(tf, 1.3333, {{"scale", 0.65}}, grow);
        rt::TweenOptions shrink;
        // Counted from the moment the number appears: it grows until 1.3333 s, rests, and from
        // 1.9333 s shrinks to nothing in 0.1 s, so it is gone after about 2.03 s.
        shrink.delay = 1.9333;
        // With a splash the number goes with it; alone it goes once shrunk.
        shrink.onComplete = [this, alive, weak] {
            if (alive.expired() || bigWinAnim_) return;
            auto t = weak.lock();
            if (!t || t != bigWinTf_) return;
            t->removeFromParent(true);
            bigWinTf_.reset();
            bigWinCount_.reset();
        };
        clock_->tween(tf, 0.1, {{"scale", 0.0}, {"y", 320.0}}, shrink);
    });
}

void GameController::showWinArray(const std::vector<int>& cells) {
    if (fieldController_) fieldController_->showWinArray(cells);
}

void GameController::showSpinBtn() {
    if (controlsPanelController_) controlsPanelController_->showSpinBtn();
}

void GameController::showStopBtn() {
    if (controlsPanelController_) controlsPanelController_->showStopBtn();
}

// ---- events ----

void GameController::onStopReel(const FwEvent& e) {
    // Reel ids start at 0, so with 5 reels only the stop of reel 4 ends the round. This relies on
    // the last reel being the last to stop.
    if (e.data["id"].toInt() != model_.reelsCount() - 1) return;
    // Raised before the flags below are cleared and the spin button comes back.
    dispatchEventWith(ALL_REELS_STOP);
    forceStop_ = false;
    canStopReels_ = false;
    showSpinBtn();
}

// Only a change of level matters here: in a hall that needs level 10, dropping to 9 asks for the
// lobby.
void GameController::onUserChanged(const FwEvent& e) {
    if (e.data["field"].toString() != "level") return;
    const auto& hall = model_.currentHallModel();
    if (hall && model_.level() < hall->allowed_level())
        Framework::dispatchEventWith(ApplicationEventType::LOBBY_REQUESTED);
}

void GameController::calculateStatistic(const FwEvent& e) {
    // One test at a time: while taskTest_ is set, another request is ignored.
    if (taskTest_ || !taskManager_) return;
    taskTest_ = std::make_shared<TaskCalculateStatistic>();
    std::weak_ptr<bool> alive = alive_;
    taskTest_->init(0, taskManager_.get(), [this, alive] {
        if (alive.expired()) return;
        // Moved out of the member before destroy(), so a new test can be accepted once this one is
        // done.
        auto done = std::move(taskTest_);
        taskTest_.reset();
        if (done) done->destroy();
    });
    taskTest_->setTestData(e.data);
    // The task may finish inside start(), and its callback then empties taskTest_. This second
    // pointer keeps the task alive until start() returns.
    auto keep = taskTest_;
    keep->start();
}

// ---- features ----

void GameController::keyDown(uint32_t keyCode) {
    // Read again at each key press, so a change of the user's rights takes effect at once. Only
    // values 1 and 3 open the test dialogs.
    const int admin = Framework::user().get("admin").toInt();
    if (admin != 1 && admin != 3) return;
    // Key 17 has to be held: keyDown() remembers it and keyUp() clears it, and 83 or 68 opens a
    // dialog only in between.
    if (keyCode == 17) controlKey_ = true;
    if (!controlKey_) return;
    if (keyCode == 83) PopupManager::showPopup(SPIN_TEST_DIALOG);
    if (keyCode == 68) PopupManager::showPopup(SPIN_RESULT_TEST_DIALOG);
}

void GameController::keyUp(uint32_t keyCode) {
    if (keyCode == 17) controlKey_ = false;
}

std::shared_ptr<IBonusView> GameController::createBonusView(int winSector) {
    return BonusWheelView::create(model_, winSector);
}

void GameController::addBonusView(const std::shared_ptr<IBonusView>& view) {
    // A view that is not a display object is ignored.
    if (auto node = std::dynamic_pointer_cast<rt::DisplayObject>(view)) dialogLayer()->addChild(node);
}

void GameController::startGambleGame() {
    // One gamble at a time, only between spins and only with a win to stake.
    if (destroyed_ || gambleGameController_ || model_.lastWin() <= 0 || !waitIsCurrent()) return;
    std::string error;
    std::shared_ptr<GambleGameModel> gamble =
        GambleGameModel::create(model_.gambleGameConfig(), model_.lastWin(), model_.random(), &error);
    if (!gamble) {
        Debug::error("GameController::startGambleGame - " + error);
        return;
    }
    auto view = rt::make<GambleGameView>(*gamble);
    // Checked before anything is stored, so a view without its clip leaves no half-open gamble
    // that would block the next one.
    if (!view->MC) return;
    gambleGameView_ = view;
    gambleGameController_ = std::make_unique<GambleGameController>(view, gamble, model_);
    dialogLayer()->addChild(view);
    if (rt::Engine* e = rt::Engine::current()) {
        // Over the whole stage, in the layer's own units.
        rt::Point a = dialogLayer()->globalToLocal({0, 0});
        // Mapping two opposite corners gives both place and size. In a layer at 100 with scale
        // 0.5, a stage 1000 wide runs from -200 to 1800, which is 2000 of the layer's units.
        rt::Point b = dialogLayer()->globalToLocal({double(e->stage().stageWidth()), double(e->stage().stageHeight())});
        view->setPosition(a.x, a.y);
        view->fitStage(b.x - a.x, b.y - a.y);
    }
    std::weak_ptr<bool> alive = alive_;
    gambleToken_ = Framework::addEventListener(ApplicationEventType::GAMBLE_GAME_OVER, [this, alive](const FwEvent& e) {
        if (alive.expired()) return;
        e.removeCurrentListener();
        // The listener is already gone, so the empty token keeps closeGambleGame() from removing
        // it a second time.
        gambleToken_ = {};
        // The controller's own close is still on the stack: tear down on the next turn.
        rt::Runtime::current().post([this, alive] {
            if (!alive.expired()) closeGambleGame();
        });
    });
}

// Called after a finished gamble and from destroy(), also when no gamble is open. The controller
// is destroyed before the view is released.
void GameController::closeGambleGame() {
    if (gambleToken_) Framework::removeEventListener(ApplicationEventType::GAMBLE_GAME_OVER, gambleToken_);
    gambleToken_ = {};
    bool wasOpen = gambleGameController_ != nullptr;
    if (gambleGameController_) gambleGameController_->destroy();
    gambleGameController_.reset();
    gambleGameView_.reset();
    // Hides the gamble button after a gamble, but not during a teardown, where destroyed_ is
    // already set.
    if (wasOpen && !destroyed_)
        Framework::dispatchEventWith(ApplicationEventType::SHOW_GAMBLE_BTN, rt::Value::object({{"vis", false}}));
}

// ---- leaving ----

void GameController::stopAndDestroy(std::function<void()> cb) {
    // One teardown: a second request while one is under way changes nothing.
    if (destroyed_ || teardownAsked_) return;
    stopCb_ = std::move(cb);
    model_.setIsAutoGame(false);
    // Between spins nothing is pending, so the machine goes down at once and the callback runs
    // before this method returns.
    if (waitIsCurrent()) {
        destroy();
        return;
    }
    // In mid-spin the teardown waits for the award event or the next waitStarted(), whichever
    // comes first. Stopping the reels below shortens the wait.
    teardownAsked_ = true;
    std::weak_ptr<bool> alive = alive_;
    if (!awardToken_)
        awardToken_ =
            Framework::addEventListener(ApplicationEventType::SPIN_AWARD_RECEIVED, [this, alive](const FwEvent&) {
                if (!alive.expired()) postDestroy();
            });
    stopReelsForce();
}

// The award and the wait start come from inside the scheduler: tear down on the next turn.
void GameController::postDestroy() {
    // The award and the following wait may both ask for the teardown; only the first request posts
    // it.
    if (destroyPosted_ || destroyed_) return;
    destroyPosted_ = true;
    std::weak_ptr<bool> alive = alive_;
    rt::Runtime::current().post([this, alive] {
        if (!alive.expired()) destroy();
    });
}

void GameController::destroy() {
    if (destroyed_) return;
    // Set before anything is announced or destroyed, so a listener that calls back into destroy()
    // or stopAndDestroy() returns at once.
    destroyed_ = true;
    Framework::dispatchEventWith(ApplicationEventType::BEFORE_GAME_DESTROYED);
    if (dialogToken_) Framework::removeEventListener(FwEventType::DIALOG_SHOW_EVENT, dialogToken_);
    if (testToken_) Framework::removeEventListener(ApplicationEventType::START_TEST_SPINS, testToken_);
    if (awardToken_) Framework::removeEventListener(ApplicationEventType::SPIN_AWARD_RECEIVED, awardToken_);
    if (userToken_) Framework::user().removeEventListener(UserConsts::EVENT_VALUE_CHANGED, userToken_);
    if (stopReelToken_) removeEventListener(STOP_REEL, stopReelToken_);
    dialogToken_ = testToken_ = awardToken_ = userToken_ = stopReelToken_ = {};
    if (rt::Engine* e = rt::Engine::current()) {
        if (keyDownId_) e->stage().removeEventListener(keyDownId_);
        if (keyUpId_) e->stage().removeEventListener(keyUpId_);
    }
    keyDownId_ = keyUpId_ = 0;
    if (statusBarController_) statusBarController_->destroy();
    if (controlsPanelController_) controlsPanelController_->destroy();
    if (fieldController_) fieldController_->destroy();
    closeGambleGame();
    if (taskTest_) {
        // The member is emptied first, so the task's finishing callback has nothing left to
        // destroy if it runs during this call.
        auto t = std::move(taskTest_);
        t->destroy();
    }
    if (taskManager_) {
        taskManager_->destroy();
        taskManager_.reset();
    }
    // The tweens end here because the clock belongs to the engine and goes on running after the
    // machine is gone.
    if (bigWinTf_) clock_->removeTweens(bigWinTf_);
    if (bigWinAnim_) bigWinAnim_->removeFromParent(true);
    bigWinAnim_.reset();
    bigWinTf_.reset();
    bigWinCount_.reset();
    view_->removeFromParent();
    // Disposing of the view clears its animation slots, and this comes before the skeleton pools
    // are emptied and the machine's bundle is removed.
    view_->dispose();
    // Pools of the machine skeletons ("slot_" and a digit) and this machine's bundle.
    SkeletalSprite::empty();
    SkeletalParser::removeAt(machineName());
    // Moved to a local and called as the very last step, so it runs at most once and no member is
    // used after it.
    if (auto cb = std::move(stopCb_)) cb();
}
