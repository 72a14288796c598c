/*
 * Builds the reels from the model's strips and the view's named sprites, then drives them together
 * with the win lines. Spin, stop and slide requests pass through to the reel controllers, while
 * touches on the reel container go the other way, to the game controller. Showing wins starts a
 * timed sequence: all lines first, then one at a time. That sequence lives in one timer and one
 * rotating list, so a new spin or win display cancels the timer first. Callbacks check a shared
 * life token that teardown drops.
 */
#include "slots/game/gamefield/FieldController.h"

#include <algorithm>
#include <limits>

#include "Framework.h"
#include "model/game/slots/GameModel.h"
#include "model/game/slots/HallModel.h"
#include "rt/input/TouchEvent.h"
#include "slots/game/controller/GameController.h"

FieldController::FieldController(std::shared_ptr<FieldView> view, GameController& game)
    : view_(std::move(view)), game_(game), pool_(std::make_unique<SymbolPool>(game.assetManager())) {
    const rt::SpritePtr& root = view_->root();
    if (auto light = root->getChildByName("light")) light->setBlendMode("overlay");
    const rt::SpritePtr& field = view_->gameField();
    if (field) reelsContainer_ = std::dynamic_pointer_cast<rt::Sprite>(field->getChildByName("ReelsContainer"));
    if (reelsContainer_) {
        // The handler holds only a weak token, so holding it does not keep the token alive; once
        // destroy() resets alive_, the handler returns without touching this.
        std::weak_ptr<bool> alive = alive_;
        reelsContainer_->addEventListener(rt::TouchEvent::TOUCH, [this, alive](rt::Event& e) {
            if (!alive.expired()) onTouch(e);
        });
    }
    // Only the reels' backgrounds take touches.
    for (const char* name : {"light", "glass", "WinLines", "winLine1"})
        if (auto n = root->getChildByName(name)) n->setTouchable(false);

    GameModel& model = game_.gameModel();
    const auto& strips = model.reelsConfig();
    const auto& freeStrips = model.freeReelsConfig();
    const std::vector<int>* last = model.currentSpinResult_1_line();
    const auto& hall = model.currentHallModel();
    for (int i = 0; i < model.reelsCount(); ++i) {
        size_t r = static_cast<size_t>(i);
        int start = 0;
        // The last spin's stop comes first, then the hall's start combination, else 0. A stop
        // outside the strip also becomes 0: with 30 symbols, 29 is kept and 30 is not.
        if (last && r < last->size())
            start = (*last)[r];
        else if (hall && r < hall->startCombination().size())
            start = std::atoi(hall->startCombination()[r].c_str());
        std::vector<int> strip = r < strips.size() ? strips[r] : std::vector<int>{};
        std::vector<int> freeStrip = r < freeStrips.size() ? freeStrips[r] : strip;
        if (start < 0 || start >= static_cast<int>(strip.size())) start = 0;
        ReelModel rm(static_cast<unsigned>(i), strip, freeStrip, start);
        rm.setSlotsShowedOnReel(3);
        std::string name = "reel" + std::to_string(i + 1);
        // Names count from one, so reel 0 uses "reel1" for both its strip in the field and its
        // background in the container. Only the strip is required; the background may be null.
        auto stripView = field ? std::dynamic_pointer_cast<rt::Sprite>(field->getChildByName(name)) : nullptr;
        auto back =
            reelsContainer_ ? std::dynamic_pointer_cast<rt::Sprite>(reelsContainer_->getChildByName(name)) : nullptr;
        if (!stripView) continue;  // a layout without the strip has no reel there
        stripView->setTouchable(false);
        reels_.push_back(std::make_unique<ReelController>(game_, std::move(rm), stripView, *pool_, back));
    }
}

FieldController::~FieldController() { destroy(); }

ReelController* FieldController::reel(int i) const {
    return i >= 0 && i < reelCount() ? reels_[static_cast<size_t>(i)].get() : nullptr;
}

// A press asks for a forced stop and records its height; dragging down from there by more than
// SWIPE_PX asks for a spin.
void FieldController::onTouch(rt::Event& e) {
    auto* te = dynamic_cast<rt::TouchEvent*>(&e);
    if (!te) return;
    auto touches = te->getTouches(reelsContainer_.get());
    if (touches.empty()) return;
    rt::Touch* t = touches.front();
    switch (t->phase()) {
        case rt::TouchPhase::Began:
            if (game_.gameModel().isFreeGame()) return;
            startMoveY_ = t->globalY();
            game_.stopReelsForce();
            break;
        case rt::TouchPhase::Ended: startMoveY_ = 0; break;
        case rt::TouchPhase::Moved:
            if (t->globalY() - startMoveY_ > SWIPE_PX) {
                // The same touch never starts a second spin.
                startMoveY_ = std::numeric_limits<int>::max();
                game_.tryStartSpin();
            }
            break;
        default: break;
    }
}

void FieldController::cancelTimer() {
    if (timer_ && rt::Runtime::hasCurrent()) rt::Runtime::current().clearTimer(timer_);
    timer_ = 0;
}

void FieldController::startReels() {
    cancelTimer();
    // Each reel gets a start value one START_STEP above its left neighbour's: 0, then START_STEP,
    // then twice that.
    for (int i = 0; i < reelCount(); ++i) reels_[static_cast<size_t>(i)]->spin(i * START_STEP);
    view_->startReels();
}

// Only reels 0 and 2 spin again; the others keep their symbols.
void FieldController::startRespin() {
    if (auto r = reel(0)) r->spin(0);
    if (auto r = reel(2)) r->spin(0.2);
    view_->hideLines();
}

void FieldController::startRewind() {
    for (auto& r : reels_) r->startRewind();
}

void FieldController::startSlide(int i, int direction) {
    if (auto r = reel(i)) r->startSlide(direction);
}

void FieldController::startIntrigue() {
    if (!reels_.empty()) reels_.back()->startIntrigue();
}

void FieldController::stopReels(int i, int position) {
    if (auto r = reel(i)) r->stop(position);
}

// Shows every line at once, then, if animated and there are at least two, steps through them
// singly. The end event is sent after the first stage in either case.
void FieldController::showWinLines(const std::vector<LineResult>& records, bool animated) {
    winLines_ = records;
    for (auto& r : reels_) r->showWinLSymbols(records);
    view_->showWinLines(records);
    cancelTimer();
    GameModel& model = game_.gameModel();
    std::weak_ptr<bool> alive = alive_;
    double lineMs = model.timeOfShowWinLine() * 1000;
    timer_ = rt::Runtime::current().setTimeout(model.timeOfShowAllWinLines() * 1000, [this, alive, animated, lineMs] {
        if (alive.expired()) return;
        // The timeout has fired, so its id is dropped before the interval may take its place in
        // timer_.
        timer_ = 0;
        if (animated && winLines_.size() >= 2)
            timer_ = rt::Runtime::current().setInterval(lineMs, [this, alive] {
                if (!alive.expired()) nextLine();
            });
        // Dispatched last, so a listener that starts the reels also cancels the interval just set.
        Framework::dispatchEventWith(FAST_ANIM_END_EVENT);
    });
}

void FieldController::nextLine() {
    if (winLines_.empty()) return;
    view_->hideLines();
    view_->animateLines(0);
    // A copy, because the erase below would invalidate a reference to the front. Moving it to the
    // back makes the cycle endless: A, B, C shows A and leaves B, C, A.
    LineResult first = winLines_.front();
    view_->lineVisible(first.id, true);
    for (auto& r : reels_) r->showWinLSymbols({first});
    winLines_.erase(winLines_.begin());
    winLines_.push_back(first);
}

void FieldController::showWinArray(const std::vector<int>& cells) {
    // Otherwise the running line cycle would soon replace these cells with a line's symbols.
    cancelTimer();
    view_->hideLines();
    for (auto& r : reels_) r->showWinArray(cells);
}

// Runs once, whether called by the owner or by the destructor.
void FieldController::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    cancelTimer();
    alive_.reset();
    if (reelsContainer_) reelsContainer_->removeEventListeners(rt::TouchEvent::TOUCH);
    pool_->dispose();
    for (auto& r : reels_) r->destroy();
}
