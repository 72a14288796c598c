#include "rt/render/WindowRenderer.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstring>

#ifdef SLOTS_HAVE_X11
#include <X11/Xlib.h>
#endif

#include "rt/core/Log.h"

namespace rt {

WindowRenderer::WindowRenderer(const std::string& title, int width, int height, bool deviceScreen)
    : SdlRenderer(nullptr) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::error(std::string("WindowRenderer - no video: ") + SDL_GetError());
        return;
    }
    // A device's screen has a fixed size (--screen), as a phone's has; a PC's
    // window takes the size its player gives it.
    const Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | (deviceScreen ? 0u : Uint32{SDL_WINDOW_RESIZABLE});
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window_) {
        Log::error(std::string("WindowRenderer - cannot open a window: ") + SDL_GetError());
        return;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        Log::error(std::string("WindowRenderer - no renderer: ") + SDL_GetError());
        return;
    }
    // SDL then scales the picture and maps the pointer's window positions back
    // to device pixels, wherever the window stands and whatever its size.
    if (deviceScreen && SDL_RenderSetLogicalSize(renderer_, width, height) == 0) {
        logicalWidth_ = width;
        logicalHeight_ = height;
    }
}

WindowRenderer::~WindowRenderer() {
    destroyRenderer();
    if (window_) SDL_DestroyWindow(window_);
}

// The window's own pixels: the renderer's output size lags a resize until it
// next draws (the software renderer keeps its old surface).
int WindowRenderer::width() const {
    if (scaled()) return logicalWidth_;
    int w = 0, h = 0;
    if (window_) SDL_GetWindowSizeInPixels(window_, &w, &h);
    return w;
}

int WindowRenderer::height() const {
    if (scaled()) return logicalHeight_;
    int w = 0, h = 0;
    if (window_) SDL_GetWindowSizeInPixels(window_, &w, &h);
    return h;
}

bool WindowRenderer::coversDisplay() const {
    if (!window_) return false;
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode) != 0) return false;
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
#ifdef SLOTS_HAVE_X11
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window_, &info) && info.subsystem == SDL_SYSWM_X11) {
        XWindowAttributes attrs;
        XSync(info.info.x11.display, False);
        if (XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attrs)) {
            w = attrs.width;
            h = attrs.height;
        }
    }
#endif
    return w >= mode.w && h >= mode.h;
}

void WindowRenderer::end() {
    SdlRenderer::end();
    if (renderer_) SDL_RenderPresent(renderer_);
}

bool WindowRenderer::readPixels(PixelBuffer& out) {
    if (!renderer_) return false;
    // What the window shows, at the window's own pixels.
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (scaled()) SDL_RenderSetLogicalSize(renderer_, 0, 0);
    out = PixelBuffer(w, h);
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.data(), out.width() * 4) == 0;
    if (scaled()) SDL_RenderSetLogicalSize(renderer_, logicalWidth_, logicalHeight_);
    return ok;
}

}  // namespace rt
