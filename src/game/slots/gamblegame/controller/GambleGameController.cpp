/*
 * Runs the gamble from the first guess to the payout. Events from the view reach onGuess() or
 * close(); a right guess that can go on sends the card to the history and back, while a loss or
 * the final win goes through finish() to a delayed close(). The model's waitEndAnim locks out
 * guesses and closing during an animation, and close() settles the result in the GameModel once.
 */
#include "slots/gamblegame/controller/GambleGameController.h"

#include "Framework.h"
#include "engine/events/ApplicationEventType.h"
#include "model/game/slots/GameModel.h"
#include "rt/engine/Engine.h"
#include "rt/event/Event.h"
#include "slots/gamblegame/GambleGameView.h"
#include "slots/gamblegame/model/GambleGameModel.h"
#include "slots/gamblegame/symbol/GambleGameSymbol.h"

GambleGameController::GambleGameController(std::shared_ptr<GambleGameView> view, std::shared_ptr<GambleGameModel> model,
                                           GameModel& game)
    : view_(std::move(view)), model_(std::move(model)), game_(game) {
    if (rt::Engine* e = rt::Engine::current()) clock_ = e->clockPtr();
    // The spin paid the win in already; the gamble plays with it.
    game_.setCredits(game_.credits() - game_.lastWin());
    auto cardView = view_->element("GambleSymbol");
    card_ = std::make_unique<GambleGameSymbol>(cardView);
    // The place and scale from the layout are where the card returns after each flight to the
    // history.
    if (cardView) {
        cardX_ = cardView->x();
        cardY_ = cardView->y();
        cardScaleX_ = cardView->scaleX();
        cardScaleY_ = cardView->scaleY();
    }
    card_->changeState(GambleGameSymbol::STATE_SHIRT);
    view_->update();
    // Callbacks hold this weak token and do nothing once destroy() has reset it. Its address also
    // marks the view listeners as belonging to this controller.
    std::weak_ptr<bool> alive = alive_;
    view_->addEventListener(
        RED_OR_BLACK_CLICK,
        [this, alive](rt::Event& e) {
            if (!alive.expired()) onGuess(e.data()["state"].toString());
        },
        alive_.get());
    view_->addEventListener(
        COLLECT_CLICK,
        [this, alive](rt::Event&) {
            if (!alive.expired() && !model_->isLost) close();
        },
        alive_.get());
    view_->addEventListener(
        CLOSE_CLICK,
        [this, alive](rt::Event&) {
            if (!alive.expired()) close();
        },
        alive_.get());
}

GambleGameController::~GambleGameController() { destroy(); }

void GambleGameController::onGuess(const std::string& state) {
    if (closed_ || model_->waitEndAnim || model_->decided()) return;
    if (state != STATE_RED && state != STATE_BLACK) return;
    std::weak_ptr<bool> alive = alive_;
    if (state == model_->curState) {
        ++model_->curStep;
        card_->showCard(model_->curState, [this, alive] {
            if (alive.expired()) return;
            if (model_->canGoOn()) {
                moveToHistory();
            } else {
                view_->showWin();
                finish();
            }
        });
    } else {
        // The buttons change at once, but close() still refuses until the card has been shown.
        model_->isLost = true;
        view_->update();
        card_->showCard(model_->curState, [this, alive] {
            if (!alive.expired()) finish();
        });
    }
    model_->waitEndAnim = true;
}

void GambleGameController::moveToHistory() {
    auto cardView = card_->view();
    auto history = view_->historyTf;
    // Without a clock or a card on display the same steps run without animation. The colour is
    // written before setRandomState() is called for the next round.
    if (!clock_ || !cardView || !cardView->parent()) {
        if (history) history->setText(history->text() + model_->curState + "\n");
        view_->update();
        card_->changeState(GambleGameSymbol::STATE_SHIRT);
        model_->waitEndAnim = false;
        model_->setRandomState();
        return;
    }
    // The centre of the history field in the card's parent.
    rt::Point target(cardX_, cardY_);
    // A field at x 100 with width 60 gives a target x of 130.
    if (history) {
        rt::Rect b = history->getBounds(cardView->parent());
        target = rt::Point(b.x + b.width / 2, b.y + b.height / 2);
    }
    std::weak_ptr<bool> alive = alive_;
    rt::TweenOptions back;
    back.onComplete = [this, alive] {
        if (alive.expired()) return;
        card_->changeState(GambleGameSymbol::STATE_SHIRT);
        card_->view()->setVisible(true);
        model_->waitEndAnim = false;
        model_->setRandomState();
    };
    // The flight has two parts: the card shrinks into the history, then travels back hidden while
    // it regains its size. Only the end of the second part turns it face down, shows it and
    // unlocks the next guess.
    rt::TweenOptions out;
    out.delay = HISTORY_PAUSE;
    out.onComplete = [this, alive, back] {
        if (alive.expired()) return;
        auto v = card_->view();
        v->setVisible(false);
        if (view_->historyTf) view_->historyTf->setText(view_->historyTf->text() + model_->curState + "\n");
        view_->update();
        clock_->tween(v, HISTORY_MOVE, {{"x", cardX_}, {"y", cardY_}, {"scaleX", cardScaleX_}, {"scaleY", cardScaleY_}},
                      back);
    };
    clock_->tween(cardView, HISTORY_MOVE, {{"x", target.x}, {"y", target.y}, {"scaleX", 0.0}, {"scaleY", 0.0}}, out);
}

void GambleGameController::finish() {
    // Unlocked first, since close() returns early while the flag is set and the timer would have
    // no effect. The player may also close before the timer fires.
    model_->waitEndAnim = false;
    std::weak_ptr<bool> alive = alive_;
    closeTimer_ = rt::Runtime::current().setTimeout(CLOSE_DELAY_MS, [this, alive] {
        if (alive.expired()) return;
        closeTimer_ = 0;
        close();
    });
}

void GambleGameController::close() {
    if (closed_) return;
    // A press during a card animation waits for its end.
    if (model_->waitEndAnim) return;
    // Set before the payout and the event, so a second press or a late timer cannot credit the
    // result again.
    closed_ = true;
    // The constructor took the win out of the credits, so only the result goes back. With 1000
    // credits and a win of 50 the game starts from 950; a bank of 200 ends at 1150, a loss at 950.
    const double result = model_->isLost ? 0 : model_->curWin();
    game_.setGambleWin(result);
    game_.setLastWin(result);
    game_.setCredits(game_.credits() + result);
    if (closeTimer_) rt::Runtime::current().clearTimer(closeTimer_);
    closeTimer_ = 0;
    view_->update();
    Framework::dispatchEventWith(ApplicationEventType::GAMBLE_GAME_OVER);
}

void GambleGameController::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    // The runtime may already be gone when the destructor gets here, so it is asked for first.
    if (closeTimer_ && rt::Runtime::hasCurrent()) rt::Runtime::current().clearTimer(closeTimer_);
    closeTimer_ = 0;
    // Listeners and tweens are removed while the token and the card still exist, as both are
    // needed to find them.
    view_->removeListenersOf(alive_.get());
    if (clock_ && card_ && card_->view()) clock_->removeTweens(card_->view());
    card_.reset();
    alive_.reset();
    view_->removeFromParent(true);
}
