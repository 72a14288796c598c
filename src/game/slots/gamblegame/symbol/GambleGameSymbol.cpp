/*
 * Turns a gamble card by two tweens of its scaleX: the face changes at zero width, and the
 * caller's callback runs once the card is wide again. Pending steps hold alive_ weakly, so
 * dispose() can cut them off.
 */
#include "slots/gamblegame/symbol/GambleGameSymbol.h"

#include "rt/engine/Engine.h"

GambleGameSymbol::GambleGameSymbol(rt::DisplayObjectPtr view) : view_(std::move(view)) {
    if (rt::Engine* e = rt::Engine::current()) clock_ = e->clockPtr();
    if (view_) fullScaleX_ = view_->scaleX();
}

GambleGameSymbol::~GambleGameSymbol() { dispose(); }

void GambleGameSymbol::changeState(const std::string& state) {
    auto* card = dynamic_cast<rt::Sprite*>(view_.get());
    if (!card) return;
    for (const char* face : {STATE_SHIRT, "black", "red"})
        if (auto child = card->getChildByName(face)) child->setVisible(state == face);
}

void GambleGameSymbol::showCard(const std::string& state, std::function<void()> done) {
    if (flipping_ || !view_) return;
    flipping_ = true;
    std::weak_ptr<bool> alive = alive_;
    auto finish = [this, alive, done = std::move(done)] {
        if (alive.expired()) return;
        flipping_ = false;
        if (done) done();
    };
    // Without an engine there is no clock to animate with, so the face changes and done runs
    // before this call returns.
    if (!clock_) {
        changeState(state);
        finish();
        return;
    }
    rt::TweenOptions back;
    back.onComplete = finish;
    rt::TweenOptions out;
    out.onComplete = [this, alive, state, back] {
        if (alive.expired()) return;
        changeState(state);
        clock_->tween(view_, HALF_FLIP, {{"scaleX", fullScaleX_}}, back);
    };
    clock_->tween(view_, HALF_FLIP, {{"scaleX", 0.0}}, out);
}

// Ends a running flip without calling done: the new alive_ expires the weak copies the old steps
// hold.
void GambleGameSymbol::dispose() {
    if (clock_ && view_) clock_->removeTweens(view_);
    flipping_ = false;
    alive_ = std::make_shared<bool>(true);
}
