#pragma once
// A four-state button of the GPU tree (up, over, down, dragged), drawn from the
// textures <name>_up, _over, _down and _dragged of an atlas in the shared
// texture store, with its own touch state machine and events.

#include <string>

#include "rt/input/TouchEvent.h"
#include "rt/scene/Sprite.h"

class SimpleButtonGpu : public rt::Sprite {
public:
    static constexpr const char* MOUSE_OVER = "SimpleButtonGpu::MOUSE_OVER";
    static constexpr const char* MOUSE_OUT = "SimpleButtonGpu::MOUSE_OUT";
    static constexpr const char* MOUSE_DOWN = "SimpleButtonGpu::MOUSE_DOWN";
    static constexpr const char* MOUSE_UP = "SimpleButtonGpu::MOUSE_UP";
    static constexpr const char* CLICK = "SimpleButtonGpu::CLICK";
    static constexpr const char* DRAG_STARTED = "SimpleButtonGpu::DRAG_STARTED";
    static constexpr const char* DRAG_FINISHED = "SimpleButtonGpu::DRAG_FINISHED";

    // Made through create (the touch listener holds the button weakly).
    static std::shared_ptr<SimpleButtonGpu> create(const std::string& name, const std::string& atlasName);

    rt::SpritePtr spriteUp, spriteOver, spriteDown, spriteDragged;
    bool stateUp = true, stateOver = false, stateDown = false, stateDragged = false;

    void setVisible(bool v) override;

private:
    enum class State { Up, Over, Down, Dragged };
    SimpleButtonGpu() = default;
    void build(const std::string& name, const std::string& atlasName);
    void onTouch(rt::TouchEvent& e);
    void enter(State s);
    void raise(const char* type);
    bool built_ = false;
};
