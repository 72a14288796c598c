/*
 * Turns touches into controller calls by means of one timer and two flags. A press starts the
 * timer unless stop is showing; the timer or the release, whichever comes first, decides what the
 * press does. After detach() touches are ignored.
 */
#include "slots/game/controller/SpinButton.h"

#include "rt/input/TouchEvent.h"
#include "slots/game/controller/GameController.h"

namespace {
constexpr uint32_t kSpinColor = 0x2fbf4a;
constexpr uint32_t kStopColor = 0xd23b3b;
}  // namespace

SpinButton::SpinButton(GameController& game) : game_(&game) {
    setName("spinButton");
    face_ = rt::make<rt::Quad>(WIDTH, HEIGHT, kSpinColor);
    mark_ = rt::make<rt::Quad>(WIDTH - 24, HEIGHT - 24, 0xffffff);
    mark_->setPosition(12, 12);
    mark_->setAlpha(0.35);
    addChild(face_);
    addChild(mark_);
    setTouchGroup(true);
    addEventListener(rt::TouchEvent::TOUCH, [this](rt::Event& e) { onTouch(e); });
}

SpinButton::~SpinButton() { cancelHold(); }

void SpinButton::showSpin() {
    stop_ = false;
    face_->setColor(kSpinColor);
}

void SpinButton::showStop() {
    stop_ = true;
    face_->setColor(kStopColor);
}

void SpinButton::detach() {
    cancelHold();
    game_ = nullptr;
}

// The runtime is checked because the destructor comes through here too and may run when none is
// current. A zero hold_ means no timer is pending.
void SpinButton::cancelHold() {
    if (hold_ && rt::Runtime::hasCurrent()) rt::Runtime::current().clearTimer(hold_);
    hold_ = 0;
}

void SpinButton::onTouch(rt::Event& e) {
    auto* te = dynamic_cast<rt::TouchEvent*>(&e);
    if (!te || !game_) return;
    rt::Touch* t = te->getTouch(this);
    if (!t) return;
    if (t->phase() == rt::TouchPhase::Began) {
        held_ = false;
        cancelHold();
        if (!stop_)
            hold_ = rt::Runtime::current().setTimeout(HOLD_MS, [this] {
                hold_ = 0;
                held_ = true;
                if (game_) game_->autoGameHandler();
            });
    } else if (t->phase() == rt::TouchPhase::Ended) {
        cancelHold();
        // A release after 400 ms spins; after 1000 ms the timer has already started auto play, so
        // the release must not spin as well.
        if (held_) return;
        if (stop_)
            game_->stopReelsForce();
        else
            game_->tryStartSpin();
    }
}
