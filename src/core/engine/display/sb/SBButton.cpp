/*
 * Gives a display object press, click and hover behaviour through its touch events. attach() ties
 * the two together: the touch listener owns the behaviour, while the behaviour refers back weakly,
 * so no ownership cycle forms. Removing the object, or calling dispose(), takes both listeners off
 * and thereby releases that ownership.
 */
#include "engine/display/sb/SBButton.h"

#include "rt/filter/ColorMatrixFilter.h"
#include "rt/input/Mouse.h"

// The resting scale is read once, from scaleX. Later presses start from and return to this value,
// whatever the scale has become since.
SBButton::SBButton(const rt::DisplayObjectPtr& object, bool scaleOnPress)
    : container_(object), scaleOnPress_(scaleOnPress), normalScale_(object->scaleX()) {}

std::shared_ptr<SBButton> SBButton::attach(const rt::DisplayObjectPtr& object, bool scaleOnPress) {
    if (!object) return nullptr;
    // The constructor is private, so make_shared cannot reach it.
    std::shared_ptr<SBButton> b(new SBButton(object, scaleOnPress));
    // The object's earlier touch listeners (an earlier behaviour's) go.
    object->removeEventListeners(rt::TouchEvent::TOUCH);
    // The object keeps its behaviour until it leaves its parent, whether or not
    // the caller keeps the handle; the behaviour holds the object only weakly.
    b->touchListener_ = object->addEventListener(rt::TouchEvent::TOUCH,
                                                 [b](rt::Event& e) { b->onTouch(static_cast<rt::TouchEvent&>(e)); });
    rt::DisplayObject* raw = object.get();
    std::weak_ptr<SBButton> weak = b;
    b->removedListener_ = object->addEventListener(rt::Event::REMOVED, [weak, raw](rt::Event& e) {
        // Only the object's own removal counts, not a child's.
        if (e.target() != raw) return;
        // The locked pointer keeps the behaviour alive while dispose() removes the listener that
        // owns it.
        if (auto self = weak.lock()) self->dispose();
    });
    return b;
}

SBButton::~SBButton() { dispose(); }

void SBButton::dispose() {
    auto object = container_.lock();
    if (object) {
        object->removeEventListener(touchListener_);
        object->removeEventListener(removedListener_);
    }
    // A second dispose() finds no object and does nothing, so the destructor may follow an
    // explicit call.
    container_.reset();
}

void SBButton::setEnable(bool on) {
    enable_ = on;
    auto object = container_.lock();
    if (!object) return;
    if (on) {
        // Enabling clears whatever filter the object has, not just the grey one.
        object->setFilter(nullptr);
        return;
    }
    auto grey = std::make_shared<rt::ColorMatrixFilter>();
    grey->adjustSaturation(-0.8);
    object->setFilter(grey);
}

void SBButton::onTouch(rt::TouchEvent& e) {
    auto object = container_.lock();
    if (!object || !enable_) return;
    auto self = shared_from_this();  // listeners may drop the behaviour
    if (rt::Touch* touch = e.getTouch(object.get())) {
        if (touch->phase() == rt::TouchPhase::Began) {
            // The step is subtracted, not multiplied: a resting scale of 1 becomes 0.9, and 0.5
            // becomes 0.4.
            if (scaleOnPress_) object->setScale(normalScale_ - DOWN_SCALE);
            dispatchEventWith(MOUSE_DOWN);
        } else if (touch->phase() == rt::TouchPhase::Ended) {
            if (scaleOnPress_) object->setScale(normalScale_);
            // A release counts as a click only if it lies within the object; the scale is restored
            // either way.
            if (object->hitTest(touch->getLocation(object.get()))) dispatchEventWith(CLICK);
        }
    }
    if (e.getTouch(object.get(), rt::TouchPhase::Hover)) {
        if (useHandCursor_) rt::Mouse::setCursor(rt::Mouse::BUTTON);
    } else {
        rt::Mouse::setCursor(rt::Mouse::ARROW);
        rt::Mouse::setCursor(rt::Mouse::AUTO);
    }
}
