#include "rt/render/WindowRenderer.h"

#include <SDL.h>

#include <cstring>

#include "rt/core/Log.h"

namespace rt {

WindowRenderer::WindowRenderer(const std::string& title, int width, int height) : SdlRenderer(nullptr) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::error(std::string("WindowRenderer - no video: ") + SDL_GetError());
        return;
    }
    // The window is the device's screen: a fixed size (--screen), as a phone's is.
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        Log::error(std::string("WindowRenderer - cannot open a window: ") + SDL_GetError());
        return;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) Log::error(std::string("WindowRenderer - no renderer: ") + SDL_GetError());
}

WindowRenderer::~WindowRenderer() {
    destroyRenderer();
    if (window_) SDL_DestroyWindow(window_);
}

int WindowRenderer::width() const {
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int WindowRenderer::height() const {
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

void WindowRenderer::end() {
    SdlRenderer::end();
    if (renderer_) SDL_RenderPresent(renderer_);
}

bool WindowRenderer::readPixels(PixelBuffer& out) {
    if (!renderer_) return false;
    out = PixelBuffer(width(), height());
    return SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.data(), out.width() * 4) == 0;
}

}  // namespace rt
