/*
 * Draws nodes into a memory texture by way of a temporary software renderer: the old pixels go in
 * first, the node on top, and the result is read back into the texture. create also enters each
 * texture in a shared list, which restoreAll walks to clear and redraw them.
 */
#include "rt/scene/RenderTexture.h"

#include <algorithm>
#include <vector>

#include "rt/core/Log.h"
#include "rt/render/SoftwareRenderer.h"
#include "rt/scene/DisplayObject.h"
#include "rt/scene/Painter.h"

namespace rt {

namespace {
// Weak entries, so being listed does not keep a texture alive; create sweeps out the expired ones.
std::vector<std::weak_ptr<RenderTexture>>& live() {
    static std::vector<std::weak_ptr<RenderTexture>> all;
    return all;
}
}  // namespace

RenderTexture::RenderTexture(int width, int height)
    : width_(width), height_(height), texture_(Texture::fromPixels(PixelBuffer(width, height))) {}

RenderTexture::~RenderTexture() = default;

RenderTexturePtr RenderTexture::create(int width, int height) {
    if (width <= 0 || height <= 0 || width > MAX_SIZE || height > MAX_SIZE) {
        Log::warn("RenderTexture - cannot make a texture of " + std::to_string(width) + " x " + std::to_string(height));
        return nullptr;
    }
    auto rt = std::make_shared<RenderTexture>(width, height);
    auto& all = live();
    std::erase_if(all, [](const std::weak_ptr<RenderTexture>& w) { return w.expired(); });
    all.push_back(rt);
    return rt;
}

bool RenderTexture::draw(DisplayObject& node, double alpha) {
    SoftwareRenderer off(width_, height_);
    if (!off.ok()) return false;
    off.begin(0x00000000);
    // A blank texture has nothing to carry over, so the copy is skipped.
    if (!blank_) {
        DrawQuad q;
        q.pos[0] = Point(0, 0), q.pos[1] = Point(width_, 0);
        q.pos[2] = Point(width_, height_), q.pos[3] = Point(0, height_);
        // Texture coordinates are in pixels, so equal corners copy the old picture one to one.
        for (int i = 0; i < 4; ++i) q.uv[i] = q.pos[i];
        q.texture = texture_->data().get();
        off.draw(q);
    }
    Painter painter(off);
    painter.drawNode(node, Matrix(), alpha);
    off.end();
    PixelBuffer px;
    // The texture is replaced only after a successful read; on failure the old picture stays.
    if (!off.readPixels(px)) return false;
    texture_->pixels() = std::move(px);
    texture_->data()->changed();
    blank_ = false;
    return true;
}

void RenderTexture::clear() {
    texture_->pixels().fill(0);
    texture_->data()->changed();
    blank_ = true;
}

void RenderTexture::restoreAll() {
    // Copied: a restore function may make or drop render textures.
    std::vector<RenderTexturePtr> all;
    for (auto& w : live())
        if (auto rt = w.lock()) all.push_back(rt);
    for (auto& rt : all) {
        rt->clear();
        if (rt->restore_) rt->restore_(*rt);
    }
}

}  // namespace rt
