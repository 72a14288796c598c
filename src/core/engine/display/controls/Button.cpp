/*
 * Drives the clip's frame labels from its pointer events and hands a copy of most events to the
 * button's own listeners. Clicks have a listener of their own that comes and goes with the
 * disabled state, while the other pointer listeners stay for the button's whole life. These keep
 * the hover state current even while the button is disabled.
 */
#include "engine/display/controls/Button.h"

namespace {
using rt::vector::MouseEvent;
}

Button::Button(rt::vector::MovieClipPtr mc) : mc_(std::move(mc)) {
    for (const char* type :
         {MouseEvent::MOUSE_OVER, MouseEvent::MOUSE_OUT, MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP,
          MouseEvent::ROLL_OUT, MouseEvent::ROLL_OVER, MouseEvent::RELEASE_OUTSIDE})
        mc_->addEventListener(
            type, [this](rt::Event& e) { onPointer(static_cast<MouseEvent&>(e)); }, static_cast<const void*>(this));
    listenForClicks();
    mc_->setMouseChildren(false);
    mc_->setButtonMode(true);
    mc_->setUseHandCursor(true);
    label_ = "up";
    mc_->gotoAndStop(label_);
}

// The listeners capture this, so they must leave the clip, which others may still hold.
Button::~Button() { mc_->removeListenersOf(this); }

void Button::listenForClicks() {
    // A non-zero id means the listener is in place, so enabling twice does not deliver each click
    // twice.
    if (clickId_) return;
    clickId_ = mc_->addEventListener(
        MouseEvent::CLICK, [this](rt::Event& e) { onClick(static_cast<MouseEvent&>(e)); },
        static_cast<const void*>(this));
}

void Button::showFrame(const std::string& label) {
    label_ = label;
    mc_->gotoAndStop(label);
}

void Button::passOn(const MouseEvent& e) {
    MouseEvent copy(e.type().c_str(), e.bubbles(), rt::Point(e.stageX(), e.stageY()), rt::Point(e.localX(), e.localY()),
                    e.delta(), e.relatedObject(), e.buttonDown());
    dispatchEvent(copy);
}

void Button::onPointer(MouseEvent& e) {
    const std::string& t = e.type();
    // Hover is recorded before the disabled check, so that setDisabled(false) can choose between
    // "over" and "up" correctly.
    if (t == MouseEvent::MOUSE_OVER) isOver_ = true;
    if (t == MouseEvent::MOUSE_OUT) isOver_ = false;
    if (disabled_) return;
    if (t == MouseEvent::MOUSE_OVER) {
        showFrame("over");
        return;  // not passed on
    }
    if (t == MouseEvent::MOUSE_OUT) showFrame("up");
    if (t == MouseEvent::MOUSE_DOWN) showFrame("down");
    // A press released over the button returns to "over"; one released after the pointer has left
    // returns to "up".
    if (t == MouseEvent::MOUSE_UP || t == MouseEvent::RELEASE_OUTSIDE) showFrame(isOver_ ? "over" : "up");
    passOn(e);
}

void Button::setDisabled(bool on) {
    disabled_ = on;
    if (on) {
        mc_->removeEventListener(clickId_);
        clickId_ = 0;
        showFrame("disabled");
    } else {
        listenForClicks();
        showFrame(isOver_ ? "over" : "up");
    }
    mc_->setButtonMode(!on);
    mc_->setUseHandCursor(!on);
}
