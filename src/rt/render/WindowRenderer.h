#pragma once
// A window on screen and its SDL renderer (accelerated when available).

#include <string>

#include "rt/render/SdlRenderer.h"

struct SDL_Window;

namespace rt {

class WindowRenderer : public SdlRenderer {
public:
    WindowRenderer(const std::string& title, int width, int height);
    ~WindowRenderer() override;
    bool ok() const { return renderer_ != nullptr; }
    int width() const override;
    int height() const override;
    void end() override;
    bool readPixels(PixelBuffer& out) override;
    SDL_Window* window() const { return window_; }

private:
    SDL_Window* window_ = nullptr;
};

}  // namespace rt
