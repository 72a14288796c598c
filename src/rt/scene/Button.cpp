/*
 * Turns touches on a sprite into button states and a triggered event. The constructor nests the
 * image in an inner sprite and listens for touches; onTouch reads the phase and moves between
 * states through setState, which alone changes the look. Ended dispatches only from Down, so a
 * press dragged too far away does not trigger.
 */
#include "rt/scene/Button.h"

#include "rt/input/TouchEvent.h"

namespace rt {

// The up texture is never null after this, and setState relies on it as the fallback for the other
// three, which may be null.
Button::Button(TexturePtr upState, TexturePtr downState, TexturePtr overState, TexturePtr disabledState)
    : up_(upState ? std::move(upState) : Texture::placeholder()),
      down_(std::move(downState)),
      over_(std::move(overState)),
      disabled_(std::move(disabledState)) {
    // The inner sprite takes the press scale and the disabled alpha, so the button's own position,
    // scale and alpha stay as its user set them.
    contentsPtr_ = make<Sprite>();
    contents_ = contentsPtr_.get();
    body_ = make<Image>(up_);
    contents_->addChild(body_);
    addChild(contentsPtr_);
    setTouchGroup(true);
    addEventListener(TouchEvent::TOUCH, [this](Event& e) { onTouch(e); });
}

void Button::setEnabled(bool e) {
    if (enabled_ == e) return;
    enabled_ = e;
    setState(e ? State::Up : State::Disabled);
}

void Button::setVisible(bool v) {
    // Hiding ends a press or hover, so the button does not come back looking pressed; a disabled
    // one keeps its disabled look.
    if (!v && enabled_) setState(State::Up);
    Sprite::setVisible(v);
}

void Button::setState(State s) {
    state_ = s;
    // Back to neutral first, so nothing of the shrink or fade from the state before remains.
    contents_->setScale(1);
    contents_->setPosition(0, 0);
    contents_->setAlpha(1);
    switch (s) {
        case State::Down:
            if (down_) {
                body_->setTexture(down_);
            } else {
                body_->setTexture(up_);
                // Shrinks about the centre.
                contents_->setScale(scaleWhenDown_);
                // Half the lost size on each side: 100 points wide at scale 0.9 moves by 5.
                contents_->setPosition((1 - scaleWhenDown_) / 2 * up_->width(),
                                       (1 - scaleWhenDown_) / 2 * up_->height());
            }
            break;
        case State::Over: body_->setTexture(over_ ? over_ : up_); break;
        case State::Disabled:
            body_->setTexture(disabled_ ? disabled_ : up_);
            if (!disabled_) contents_->setAlpha(alphaWhenDisabled_);
            break;
        case State::Up: body_->setTexture(up_); break;
    }
}

void Button::onTouch(Event& e) {
    if (!enabled_) return;
    auto& te = static_cast<TouchEvent&>(e);
    Touch* t = te.getTouch(this);
    if (!t) {
        // With no touch left on the button a hover ends; a press is left as it is.
        if (state_ == State::Over) setState(State::Up);
        return;
    }
    switch (t->phase()) {
        case TouchPhase::Hover:
            if (state_ == State::Up) setState(State::Over);
            break;
        case TouchPhase::Began:
            if (state_ != State::Down) setState(State::Down);
            break;
        case TouchPhase::Moved: {
            // Up is accepted as well, so a finger that went too far and returns presses again.
            // With the right edge at 200, x 249 still holds the press and 250 lets it go.
            if (state_ != State::Down && state_ != State::Up) break;
            Rect b = getBounds(nullptr);
            Point p(t->globalX(), t->globalY());
            bool near = p.x > b.x - MAX_DRAG_DISTANCE && p.y > b.y - MAX_DRAG_DISTANCE &&
                        p.x < b.right() + MAX_DRAG_DISTANCE && p.y < b.bottom() + MAX_DRAG_DISTANCE;
            setState(near ? State::Down : State::Up);
            break;
        }
        case TouchPhase::Ended:
            if (state_ == State::Down) {
                // The state is set before listeners run, so one that disables the button is not
                // overruled afterwards.
                setState(State::Up);
                dispatchEventWith(Event::TRIGGERED, true);
            }
            break;
        case TouchPhase::Stationary: break;
    }
}

}  // namespace rt
