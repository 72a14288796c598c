#pragma once
// Off-screen rendering into memory with SDL's software renderer: headless
// runs, tests, filters, render textures and screenshots. Needs no display.

#include "rt/render/SdlRenderer.h"

struct SDL_Surface;

namespace rt {

class SoftwareRenderer : public SdlRenderer {
public:
    SoftwareRenderer(int width, int height);
    ~SoftwareRenderer() override;
    int width() const override { return width_; }
    int height() const override { return height_; }
    void begin(uint32_t clearArgb) override;
    bool keepsFrame() const override { return renderer_ != nullptr; }
    void beginWithin(uint32_t clearArgb, const Rect& area) override;
    // Straight alpha; a frame begun transparent is un-premultiplied on the way out.
    bool readPixels(PixelBuffer& out) override;
    bool ok() const { return renderer_ != nullptr; }

private:
    int width_, height_;
    SDL_Surface* surface_ = nullptr;
    bool transparentClear_ = false;
};

}  // namespace rt
