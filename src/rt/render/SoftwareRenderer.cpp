/*
 * Paints frames into a 32-bit surface in memory through SdlRenderer's drawing code and copies them
 * out as RGBA bytes. Both ways of beginning a frame note whether the clear colour was opaque, and
 * readPixels goes by that note.
 */
#include "rt/render/SoftwareRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "rt/core/Log.h"

namespace rt {

SoftwareRenderer::SoftwareRenderer(int width, int height)
    : SdlRenderer(nullptr), width_(std::max(1, width)), height_(std::max(1, height)) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
    // On either failure renderer_ stays null, which ok() reports.
    if (!surface_) {
        Log::error(std::string("SoftwareRenderer - cannot create surface: ") + SDL_GetError());
        return;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    prescale_ = true;
    if (!renderer_) Log::error(std::string("SoftwareRenderer - cannot create renderer: ") + SDL_GetError());
}

SoftwareRenderer::~SoftwareRenderer() {
    // The renderer draws into the surface, so it must go before the surface is freed.
    destroyRenderer();
    if (surface_) SDL_FreeSurface(surface_);
}

void SoftwareRenderer::begin(uint32_t clearArgb) {
    transparentClear_ = (clearArgb >> 24) != 0xff;
    SdlRenderer::begin(clearArgb);
}

void SoftwareRenderer::beginWithin(uint32_t clearArgb, const Rect& area) {
    transparentClear_ = (clearArgb >> 24) != 0xff;
    SdlRenderer::beginWithin(clearArgb, area);
}

bool SoftwareRenderer::readPixels(PixelBuffer& out) {
    if (!surface_) return false;
    out = PixelBuffer(width_, height_);
    SDL_LockSurface(surface_);
    // Row by row, as the surface's pitch may exceed width_ * 4.
    for (int y = 0; y < height_; ++y)
        std::memcpy(out.data() + static_cast<size_t>(y) * width_ * 4,
                    static_cast<uint8_t*>(surface_->pixels) + static_cast<size_t>(y) * surface_->pitch,
                    static_cast<size_t>(width_) * 4);
    SDL_UnlockSurface(surface_);
    if (transparentClear_) {
        // Blending over a transparent start leaves premultiplied colour behind.
        uint8_t* p = out.data();
        for (size_t i = 0; i < out.byteSize(); i += 4) {
            unsigned a = p[i + 3];
            // Zero alpha would divide by zero; 255 changes nothing.
            if (a == 0 || a == 255) continue;
            // Rounds to nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128. The cap stops a
            // channel larger than its alpha from wrapping.
            for (int k = 0; k < 3; ++k) p[i + k] = static_cast<uint8_t>(std::min(255u, (p[i + k] * 255u + a / 2) / a));
        }
    }
    return true;
}

}  // namespace rt
