#pragma once
// The GPU display engine: the stage and its frame clock, the renderer (a
// window or off screen), input, and the vector layer drawn above the stage.
// Driven by the Runtime's frame event: advance the clock, "enterFrame", draw.

#include <functional>
#include <memory>
#include <string>

#include "rt/core/Runtime.h"
#include "rt/event/EventDispatcher.h"
#include "rt/input/InputRouter.h"
#include "rt/input/TouchProcessor.h"
#include "rt/render/Renderer.h"
#include "rt/scene/Stage.h"
#include "rt/time/FrameClock.h"

union SDL_Event;

namespace rt {

class VectorLayer;

class Engine : public EventDispatcher {
public:
    struct Options {
        int width = 1138;
        int height = 640;
        bool headless = true;
        std::string title = "slots";
        uint32_t color = 0x000000;
    };

    Engine(Runtime& runtime, const Options& options);
    ~Engine() override;

    // The most recently made engine still alive, or null.
    static Engine* current();

    Stage& stage() { return *stage_; }
    const StagePtr& stagePtr() const { return stage_; }
    FrameClock& clock() { return *clock_; }
    const std::shared_ptr<FrameClock>& clockPtr() const { return clock_; }
    InputRouter& input() { return router_; }
    TouchProcessor& touches() { return touches_; }
    Renderer& renderer() { return *renderer_; }
    bool headless() const { return headless_; }

    // Starts and stops following the runtime's frames (stopped: no time, no drawing).
    void start();
    void stop();
    bool isStarted() const { return static_cast<bool>(frameSub_); }

    // Makes the root on the next frame, adds it to the stage and dispatches "rootCreated".
    void setRoot(std::function<DisplayObjectPtr()> factory);
    const DisplayObjectPtr& root() const { return root_; }

    void setVectorLayer(VectorLayer* layer);

    // One frame by hand: clock, "enterFrame", drawing.
    void frame(double seconds);
    void render();
    // The stage (and vector layer) drawn off screen at a scale.
    PixelBuffer drawToPixels(double scale = 1);
    bool writeScreenshot(const std::string& path);
    uint64_t framesDrawn() const { return framesDrawn_; }

    // Window events: quit, resize, device reset, mouse and keys.
    void handleSdlEvent(const SDL_Event& event);
    // A lost device: drop the GPU copies and tell the stage ("context3DCreate").
    void deviceReset();

private:
    void pollEvents();
    void key(bool down, int32_t sdlKey, uint16_t mods);

    Runtime& runtime_;
    bool headless_;
    StagePtr stage_;
    std::shared_ptr<FrameClock> clock_;
    std::unique_ptr<Renderer> renderer_;
    TouchProcessor touches_;
    InputRouter router_;
    VectorLayer* vector_ = nullptr;
    Subscription frameSub_;
    Subscription pollSub_;
    std::function<DisplayObjectPtr()> rootFactory_;
    DisplayObjectPtr root_;
    uint64_t framesDrawn_ = 0;
    Engine* previous_ = nullptr;
};

}  // namespace rt
