#pragma once
// The GPU display engine: the stage and its frame clock, the renderer (a
// window or off screen), input, and the vector layer drawn above the stage.
// Driven by the Runtime's frame event: advance the clock, "enterFrame", draw.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rt/core/Runtime.h"
#include "rt/engine/PointerMapping.h"
#include "rt/engine/SystemLayer.h"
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
    // Window events the engine tells about (beside "rootCreated").
    static constexpr const char* WINDOW_RESIZED = "windowResized";  // data {width, height}
    static constexpr const char* WINDOW_FOCUS = "windowFocus";      // data: gained (boolean)
    // data {x, y, onObject}: renderer pixels, the vector layer's (and the application stage's) coordinates
    static constexpr const char* POINTER_DOWN = "pointerDown";

    struct Options {
        int width = 1138;
        int height = 640;
        bool headless = true;
        std::string title = "slots";
        uint32_t color = 0x000000;
        // The window stands for a device's fixed screen (the phone): the picture
        // is scaled into whatever size and place the window gets, and full
        // screen leaves the window as it is. Otherwise (a PC) the stage follows
        // the window and full screen spreads it over the monitor.
        bool deviceScreen = false;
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
    VectorLayer* vectorLayer() const { return vector_; }
    // What the runtime draws over everything (the store stand-in's sheet): modal while it holds a panel.
    SystemLayer& systemLayer() { return system_; }

    // Where the stage is drawn in the target, in target pixels; empty draws it at (0, 0) unscaled.
    void setViewport(const Rect& viewport) { viewport_ = viewport; }
    const Rect& viewport() const { return viewport_; }
    // How window positions reach the vector layer and the GPU stage now.
    PointerMapping pointerMapping() const;
    // Full screen of the window; false when the window refuses (off screen: nothing to do, true).
    bool setFullScreen(bool on);
    // A turn of the mouse wheel over a point of the GPU stage: the scrolling
    // list under it moves; false when none did.
    bool wheel(const Point& stagePoint, int delta);

    // One frame by hand: clock, "enterFrame", drawing (or, off screen with
    // nobody reading the frames, the walk alone).
    void frame(double seconds);
    // Paints the trees now where they changed since the last painted frame.
    void render();
    // The stage and the vector layer's quads into another renderer, which the
    // caller begins and ends; the vector layer is not drawn again when unchanged.
    void drawInto(Renderer& target);
    // How long the last render() took, on the wall clock (for measuring only).
    double lastRenderMs() const { return lastRenderMs_; }
    // The stage (and vector layer) drawn off screen at a scale.
    PixelBuffer drawToPixels(double scale = 1);
    // The GPU tree alone, opaque, at stage size x scale.
    PixelBuffer drawStage(double scale = 1);
    // The GPU tree drawn at stage size and then reduced smoothly by the scale
    // (0.5: half the size each way, a quarter of the pixels); null on failure.
    TexturePtr stageTexture(double scale = 0.5);
    bool writeScreenshot(const std::string& path);
    // Frames handled (advanced and looked at), and of them those rasterised:
    // a frame whose commands are those of the last one is not drawn again and
    // the target keeps (the window shows) the last picture.
    uint64_t framesDrawn() const { return framesDrawn_; }
    uint64_t framesPainted() const { return framesPainted_; }
    // Of those, the frames painted over the last one only where they changed.
    uint64_t framesPaintedInPart() const { return framesPaintedInPart_; }
    // Rasterises every frame whatever changed (to compare with the drawing skipped).
    void setPaintEveryFrame(bool on) { paintEveryFrame_ = on; }
    // Off screen only the frames someone reads are painted: while a handle
    // from here lives, every frame is (where it changed), for a reader of the
    // renderer's pixels or of the frame's cost. The other frames are walked:
    // the trees advance and keep their hit areas, nothing is rasterised or
    // composed. A window paints every frame that changed.
    std::shared_ptr<void> readFrames();
    bool paintsFrames();

    // Window events: quit, resize, device reset, mouse, fingers and keys.
    void handleSdlEvent(const SDL_Event& event);
    // A lost device: drop the GPU copies, redraw the render textures and tell
    // the stage ("context3DCreate").
    void deviceReset();

private:
    void pollEvents();
    void key(bool down, int32_t sdlKey, uint16_t mods);
    void finger(int type, int64_t fingerId, float x, float y);
    void pointerDown(const PointerMapping::Place& at, int id);
    // A frame nobody reads: the GPU tree walked as for drawing, nothing painted.
    void walk();
    Matrix stageMatrix() const;
    // drawToPixels and drawStage: the GPU tree, and withLayers the vector and system layers above it.
    PixelBuffer drawOffscreen(double scale, bool withLayers);

    Runtime& runtime_;
    bool headless_;
    bool deviceScreen_;
    StagePtr stage_;
    std::shared_ptr<FrameClock> clock_;
    std::unique_ptr<Renderer> renderer_;
    TouchProcessor touches_;
    InputRouter router_;
    VectorLayer* vector_ = nullptr;
    SystemLayer system_;
    Subscription frameSub_;
    Subscription pollSub_;
    std::function<DisplayObjectPtr()> rootFactory_;
    DisplayObjectPtr root_;
    uint64_t framesDrawn_ = 0;
    uint64_t framesPainted_ = 0;
    uint64_t framesPaintedInPart_ = 0;
    bool paintEveryFrame_ = false;
    std::vector<std::weak_ptr<void>> readers_;
    // The last frame painted was not seen whole (a device reset, an exposed window).
    bool repaint_ = true;
    // The commands of the frame the target holds, and of the one being made.
    std::unique_ptr<class FrameRecord> last_, next_;
    double lastRenderMs_ = 0;
    Rect viewport_;
    // SDL's finger ids to touch ids (from 1; 0 is the mouse).
    std::map<int64_t, int> fingers_;
};

}  // namespace rt
