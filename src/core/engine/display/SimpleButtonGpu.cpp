/*
 * Builds a button from four pictures, one per state, and drives it by touch events. onTouch turns
 * touch phases into the button's own events and calls enter, which shows the matching picture,
 * sets the state flag and picks the cursor. Hiding or showing the button also goes through enter,
 * so a press or drag does not outlast a hide. Without an atlas the button stays unbuilt and acts
 * as an empty sprite.
 */
#include "engine/display/SimpleButtonGpu.h"

#include "engine/debug/Debug.h"
#include "engine/display/GpuInputLinks.h"
#include "rt/input/Mouse.h"
#include "rt/scene/Image.h"

std::shared_ptr<SimpleButtonGpu> SimpleButtonGpu::create(const std::string& name, const std::string& atlasName) {
    // The constructor is private, which rules out make_shared. build runs as a second step because
    // its shared_from_this call needs a shared_ptr that already owns the button.
    std::shared_ptr<SimpleButtonGpu> b(new SimpleButtonGpu());
    b->build(name, atlasName);
    return b;
}

void SimpleButtonGpu::build(const std::string& name, const std::string& atlasName) {
    setName(name);
    auto store = GpuInputLinks::textureStore ? GpuInputLinks::textureStore() : nullptr;
    rt::TextureAtlasPtr atlas = store ? store->getTextureAtlas(atlasName) : nullptr;
    if (!atlas) {
        // Returning here leaves built_ false and no touch listener attached; only the name is set.
        Debug::error("SimpleButtonGpu::_constructor - not found atlas " + atlasName);
        return;
    }
    const char* suffixes[] = {"_up", "_over", "_down", "_dragged"};
    const char* names[] = {"stateUp", "stateOver", "stateDown", "stateDragged"};
    rt::SpritePtr* pictures[] = {&spriteUp, &spriteOver, &spriteDown, &spriteDragged};
    for (int i = 0; i < 4; ++i) {
        auto picture = std::make_shared<rt::Sprite>();
        picture->setName(names[i]);
        std::string texture = name + suffixes[i];
        // A missing texture leaves an empty sprite for that state, so the button still works but
        // shows nothing while in it.
        if (rt::TexturePtr t = atlas->getTexture(texture))
            picture->addChild(std::make_shared<rt::Image>(t));
        else
            Debug::warn("SimpleButtonGpu::_constructor - not found texture " + texture + " in atlas " + atlasName);
        *pictures[i] = picture;
        addChild(picture);
    }
    built_ = true;
    enter(State::Up);
    // The button holds its own listener, so a strong pointer captured in it would form a cycle and
    // keep the button alive.
    std::weak_ptr<SimpleButtonGpu> weak = std::static_pointer_cast<SimpleButtonGpu>(shared_from_this());
    addEventListener(rt::TouchEvent::TOUCH, [weak](rt::Event& e) {
        if (auto self = weak.lock()) self->onTouch(static_cast<rt::TouchEvent&>(e));
    });
}

// Callers raise before they call enter, so a handler still sees the old flags: during MOUSE_DOWN
// stateDown is false.
void SimpleButtonGpu::raise(const char* type) { dispatchEventWith(type, false); }

void SimpleButtonGpu::enter(State s) {
    // Over and Dragged are requested repeatedly while the pointer moves; the early return spares
    // the pictures and the cursor.
    if ((s == State::Over && stateOver) || (s == State::Dragged && stateDragged)) return;
    // One flag is set again below, except for Over on a hidden button, which leaves all four false
    // until setVisible(true) enters Up.
    stateUp = stateOver = stateDown = stateDragged = false;
    for (auto* p : {&spriteUp, &spriteOver, &spriteDown, &spriteDragged})
        if (*p) (*p)->setVisible(false);
    switch (s) {
        case State::Up:
            stateUp = true;
            if (spriteUp) spriteUp->setVisible(true);
            rt::Mouse::setCursor(rt::Mouse::ARROW);
            rt::Mouse::setCursor(rt::Mouse::AUTO);
            break;
        case State::Over:
            // A hidden button (its click handler hid it) takes no state until shown.
            if (!visible()) break;
            stateOver = true;
            if (spriteOver) spriteOver->setVisible(true);
            rt::Mouse::setCursor(rt::Mouse::BUTTON);
            break;
        case State::Down:
            stateDown = true;
            if (spriteDown) spriteDown->setVisible(true);
            rt::Mouse::setCursor(rt::Mouse::BUTTON);
            break;
        case State::Dragged:
            stateDragged = true;
            if (spriteDragged) spriteDragged->setVisible(true);
            rt::Mouse::setCursor(rt::Mouse::HAND);
            break;
    }
}

void SimpleButtonGpu::onTouch(rt::TouchEvent& e) {
    if (!built_) return;
    if (GpuInputLinks::vectorObjectUnderPointer && GpuInputLinks::vectorObjectUnderPointer()) {
        e.stopImmediatePropagation();
        return;
    }
    // Asking clears the mark, so this check comes after the one above: while a vector object lies
    // under the pointer the mark is left untouched.
    if (GpuInputLinks::takeDisplayListClicked && GpuInputLinks::takeDisplayListClicked()) return;
    rt::Touch* touch = e.getTouch(this);
    // No touch on this button any more means the pointer has left it.
    if (!touch) {
        if (!stateUp) {
            raise(MOUSE_OUT);
            enter(State::Up);
        }
        return;
    }
    auto self = shared_from_this();  // handlers may drop the button
    rt::Point local = touch->getLocation(this);
    bool inside = hitTest(local) != nullptr;
    switch (touch->phase()) {
        case rt::TouchPhase::Began:
            if (!stateDown) {
                raise(MOUSE_DOWN);
                enter(State::Down);
            }
            break;
        case rt::TouchPhase::Ended:
            if (inside) {
                // Read before MOUSE_UP goes out, since a handler that hides the button clears the
                // flag. A press, one move and a release inside raise MOUSE_DOWN, DRAG_STARTED,
                // MOUSE_UP, DRAG_FINISHED and CLICK, in that order, so a drag that ends on the
                // button also clicks.
                bool dragged = stateDragged;
                raise(MOUSE_UP);
                if (dragged) raise(DRAG_FINISHED);
                raise(CLICK);
                enter(State::Over);
            } else {
                // A release outside raises neither MOUSE_UP nor CLICK.
                if (stateDragged) {
                    raise(DRAG_FINISHED);
                    raise(MOUSE_OUT);
                }
                enter(State::Up);
            }
            break;
        case rt::TouchPhase::Hover:
            if (inside) {
                // The flag checks limit the hover events to changes of state, however many hover
                // touches arrive.
                if (!stateOver) {
                    raise(MOUSE_OVER);
                    enter(State::Over);
                }
            } else if (!stateUp) {
                raise(MOUSE_OUT);
                enter(State::Up);
            }
            break;
        case rt::TouchPhase::Moved:
            // Raised for each Moved touch, not once per drag, so listeners must cope with repeats.
            raise(DRAG_STARTED);
            enter(State::Dragged);
            break;
        case rt::TouchPhase::Stationary: break;
    }
}

void SimpleButtonGpu::setVisible(bool v) {
    // Showing a button that is already visible must not reset its state to Up.
    if (v == visible()) return;
    if (!built_) {
        rt::Sprite::setVisible(v);
        return;
    }
    if (!v) {
        // Hidden first, so handlers of the event below already find the button invisible. A drag
        // ends with DRAG_FINISHED alone, any other state but Up with MOUSE_OUT.
        rt::Sprite::setVisible(false);
        if (!stateUp) {
            // The data of these two is the button itself.
            dispatchEventWith(stateDragged ? DRAG_FINISHED : MOUSE_OUT, false);
            enter(State::Up);
        }
        return;
    }
    rt::Sprite::setVisible(true);
    enter(State::Up);
}
