#pragma once
// A window on screen and its SDL renderer (accelerated when available). A
// window that stands for a device's screen keeps the device's size as its
// drawing size and is scaled, centred, into whatever the window becomes.

#include <string>

#include "rt/render/SdlRenderer.h"

struct SDL_Window;

namespace rt {

class WindowRenderer : public SdlRenderer {
public:
    WindowRenderer(const std::string& title, int width, int height, bool deviceScreen = false);
    ~WindowRenderer() override;
    bool ok() const { return renderer_ != nullptr; }
    int width() const override;
    int height() const override;
    void end() override;
    bool readPixels(PixelBuffer& out) override;
    SDL_Window* window() const { return window_; }
    // Drawn at the device's size and scaled into the window.
    bool scaled() const { return logicalWidth_ > 0; }
    // Whether the window as the window system holds it covers its display.
    // SDL takes a full-screen request as done; without a window manager the
    // window keeps its size, so the answer comes from the window system
    // itself where it can be asked (X11), else from SDL.
    bool coversDisplay() const;

private:
    SDL_Window* window_ = nullptr;
    int logicalWidth_ = 0, logicalHeight_ = 0;
};

}  // namespace rt
