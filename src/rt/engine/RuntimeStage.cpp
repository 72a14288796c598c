/*
 * Keeps a stage's size, activity and display state, and dispatches an event when one of them
 * changes. attach() wires it to an engine, whose window and pointer events then call the same
 * public setters a caller could use directly. Display state runs the other way: setDisplayState()
 * asks the applier, which attach() points at the engine, before it changes anything.
 */
#include "rt/engine/RuntimeStage.h"

#include <stdexcept>

#include "rt/engine/Engine.h"

namespace rt {

// A full screen size of 0 or less falls back to the stage's own size.
RuntimeStage::RuntimeStage(int width, int height, int fullScreenWidth, int fullScreenHeight)
    : width_(width),
      height_(height),
      fullWidth_(fullScreenWidth > 0 ? fullScreenWidth : width),
      fullHeight_(fullScreenHeight > 0 ? fullScreenHeight : height) {}

// The engine's listeners capture this object, so they must be removed before it goes. The engine
// must therefore outlive the stage or be detached first.
RuntimeStage::~RuntimeStage() { detach(); }

void RuntimeStage::detach() {
    if (engine_)
        for (ListenerId id : engineListeners_) engine_->removeEventListener(id);
    engine_ = nullptr;
    applier_ = nullptr;
}

void RuntimeStage::setSize(int width, int height) {
    // An unchanged size sends no RESIZE; otherwise both fields are set first, so listeners read
    // the new size.
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    dispatchEventWith(RESIZE);
}

void RuntimeStage::setFullScreenSize(int width, int height) {
    fullWidth_ = width;
    fullHeight_ = height;
}

void RuntimeStage::setDisplayState(const std::string& state) {
    if (state != NORMAL && state != FULL_SCREEN_STATE && state != FULL_SCREEN_INTERACTIVE)
        throw std::invalid_argument("unknown display state: " + state);
    if (state == displayState_) return;
    // A refusal throws before the state is stored or an event sent, so the old state stands. With
    // no applier the change is simply accepted.
    if (applier_ && !applier_(state)) throw std::runtime_error("the window refused the display state " + state);
    // Stored before dispatching, so a listener already sees the new state.
    displayState_ = state;
    bool full = state != NORMAL;
    dispatchEventWith(FULL_SCREEN, false,
                      Value::object({{"fullScreen", full}, {"interactive", state == FULL_SCREEN_INTERACTIVE}}));
    if (state == FULL_SCREEN_INTERACTIVE)
        dispatchEventWith(FULL_SCREEN_INTERACTIVE_ACCEPTED, false, Value::object({{"fullScreen", true}}));
}

void RuntimeStage::activate() {
    // Repeated focus reports are dropped, so ACTIVATE is sent only on a real change; deactivate()
    // mirrors this.
    if (active_) return;
    active_ = true;
    dispatchEventWith(ACTIVATE);
}

void RuntimeStage::deactivate() {
    if (!active_) return;
    active_ = false;
    dispatchEventWith(DEACTIVATE);
}

void RuntimeStage::mouseDown(double x, double y, bool onObject) {
    dispatchEventWith(MOUSE_DOWN, false,
                      Value::object({{"target", onObject ? "object" : "stage"}, {"x", x}, {"y", y}}));
}

void RuntimeStage::attach(Engine& engine) {
    // The old listener ids are about to be overwritten, so they are removed from their engine
    // first.
    detach();
    engine_ = &engine;
    engineListeners_[0] = engine.addEventListener(Engine::WINDOW_RESIZED, [this](Event& e) {
        setSize(static_cast<int>(e.data().get("width").toNumber()),
                static_cast<int>(e.data().get("height").toNumber()));
    });
    engineListeners_[1] = engine.addEventListener(Engine::WINDOW_FOCUS, [this](Event& e) {
        if (e.data().toBool())
            activate();
        else
            deactivate();
    });
    engineListeners_[2] = engine.addEventListener(Engine::POINTER_DOWN, [this](Event& e) {
        mouseDown(e.data().get("x").toNumber(), e.data().get("y").toNumber(), e.data().get("onObject").toBool());
    });
    engineListeners_[3] = 0;
    // Both full screen states ask the engine for the same thing, true. The applier refers to the
    // engine, which is why detach() clears it.
    setDisplayStateApplier([&engine](const std::string& state) { return engine.setFullScreen(state != NORMAL); });
}

}  // namespace rt
