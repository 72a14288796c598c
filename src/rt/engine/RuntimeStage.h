#pragma once
// The application's own stage: the window (or the headless surface) as the
// application sees it, apart from the GPU tree drawn on it. It knows its size,
// the screen's full-screen size, the display state and the stage settings, and
// tells about resizes, full-screen changes, presses, activation and
// deactivation. Tests drive one directly; the app binds one to the engine.

#include <functional>
#include <string>

#include "rt/core/Runtime.h"
#include "rt/event/EventDispatcher.h"

namespace rt {

class Engine;

class RuntimeStage : public EventDispatcher {
public:
    // Events.
    static constexpr const char* RESIZE = "resize";
    static constexpr const char* FULL_SCREEN = "fullScreen";  // data {fullScreen, interactive}
    static constexpr const char* FULL_SCREEN_INTERACTIVE_ACCEPTED =
        "fullScreenInteractiveAccepted";                    // data {fullScreen}
    static constexpr const char* MOUSE_DOWN = "mouseDown";  // data {target: "stage" | "object", x, y}
    static constexpr const char* ACTIVATE = "activate";
    static constexpr const char* DEACTIVATE = "deactivate";
    // Display states.
    static constexpr const char* NORMAL = "normal";
    static constexpr const char* FULL_SCREEN_STATE = "fullScreen";
    static constexpr const char* FULL_SCREEN_INTERACTIVE = "fullScreenInteractive";

    // fullScreen sizes of 0 take the stage size.
    RuntimeStage(int width, int height, int fullScreenWidth = 0, int fullScreenHeight = 0);
    ~RuntimeStage() override;

    int stageWidth() const { return width_; }
    int stageHeight() const { return height_; }
    int fullScreenWidth() const { return fullWidth_; }
    int fullScreenHeight() const { return fullHeight_; }
    // Dispatches "resize" when the size changes.
    void setSize(int width, int height);
    void setFullScreenSize(int width, int height);

    const std::string& displayState() const { return displayState_; }
    // Throws std::invalid_argument for an unknown state and std::runtime_error
    // when the window refuses it; on success raises "fullScreen" (and, for the
    // interactive state, "fullScreenInteractiveAccepted").
    void setDisplayState(const std::string& state);
    // How the window applies a display state; false means refused.
    void setDisplayStateApplier(std::function<bool(const std::string&)> applier) { applier_ = std::move(applier); }

    // Stage settings the application chooses.
    std::string align;
    std::string scaleMode = "showAll";
    std::string quality = "high";
    double frameRate = 60;
    bool stageFocusRect = true;

    // Orientations: "default", "upsideDown", "rotatedLeft", "rotatedRight",
    // "faceUp", "faceDown", "unknown". The device's is how it is held (the
    // platform or a test sets it); the stage's is how the picture is turned.
    static constexpr const char* ORIENTATION_DEFAULT = "default";
    static constexpr const char* ORIENTATION_ROTATED_LEFT = "rotatedLeft";
    static constexpr const char* ORIENTATION_ROTATED_RIGHT = "rotatedRight";
    const std::string& deviceOrientation() const { return deviceOrientation_; }
    void setDeviceOrientation(std::string o) { deviceOrientation_ = std::move(o); }
    const std::string& orientation() const { return orientation_; }
    void setOrientation(std::string o) { orientation_ = std::move(o); }

    bool active() const { return active_; }
    void activate();
    void deactivate();
    // A press anywhere; onObject tells whether it hit an object of the vector layer.
    void mouseDown(double x, double y, bool onObject);

    // Follows the engine's window: resizes, focus, presses; full screen through the window.
    void attach(Engine& engine);
    void detach();

private:
    int width_, height_, fullWidth_, fullHeight_;
    std::string displayState_ = NORMAL;
    std::string deviceOrientation_ = ORIENTATION_DEFAULT, orientation_ = ORIENTATION_DEFAULT;
    std::function<bool(const std::string&)> applier_;
    bool active_ = true;
    Engine* engine_ = nullptr;
    ListenerId engineListeners_[4] = {};
};

}  // namespace rt
