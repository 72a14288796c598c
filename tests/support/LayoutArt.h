/*
 * Each art builder fills a fresh pixel buffer and moves it into a texture, which addLayoutArt
 * stores under a fixed name. FrameworkGpu::assetManager is dereferenced there, so it has to be set
 * first.
 */
#pragma once
// Art for the layout example (docs/layout-example.json) drawn in code, put in
// the shared GPU texture store: a framed dialog panel for nine-slicing, a
// coin and the two states of a button.

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "FrameworkGpu.h"
#include "rt/render/PixelBuffer.h"
#include "rt/res/Texture.h"
#include "support/SourceTree.h"

inline rt::TexturePtr layoutArtFrame() {
    rt::PixelBuffer p(40, 40, 0xff2a1d5c);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            // Distance to the nearest border, 0 on the outermost pixels: 0 to 2 is the outer band,
            // 3 to 5 the inner one. Pixel (4, 20) gives min(4, 19) = 4, the inner band.
            int edge = std::min(std::min(x, 39 - x), std::min(y, 39 - y));
            if (edge < 3)
                p.setPixel(x, y, 0xffe8b23a);
            else if (edge < 6)
                p.setPixel(x, y, 0xff8a5a12);
        }
    return rt::Texture::fromPixels(std::move(p));
}

inline rt::TexturePtr layoutArtCoin() {
    rt::PixelBuffer p(48, 48, 0);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
            // 23.5 is the midpoint of indexes 0 to 47, so the disc is symmetric; pixels 22 or
            // further out stay transparent.
            double d = std::hypot(x - 23.5, y - 23.5);
            if (d < 22) p.setPixel(x, y, d < 16 ? 0xfff7d046 : 0xffc98a1b);
        }
    return rt::Texture::fromPixels(std::move(p));
}

inline rt::TexturePtr layoutArtButton(uint32_t argb) {
    rt::PixelBuffer p(140, 44, argb);
    for (int x = 0; x < 140; ++x) p.setPixel(x, 0, 0xffffffff), p.setPixel(x, 43, 0xff000000);
    return rt::Texture::fromPixels(std::move(p));
}

inline void addLayoutArt() {
    auto& store = *FrameworkGpu::assetManager;
    store.addTexture("dialog_frame", layoutArtFrame());
    store.addTexture("coin", layoutArtCoin());
    store.addTexture("btn_up", layoutArtButton(0xff2e9e3f));
    store.addTexture("btn_down", layoutArtButton(0xff1d6b2a));
}

inline std::string layoutExample() {
    // A file that cannot be opened gives an empty string, not an error.
    std::ifstream in(testsupport::sourceDir() + "/docs/layout-example.json");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
