#pragma once
// A texture whose pixels are drawn from display nodes, once, and then shown
// like any other texture. Its pixels live in memory, so both renderers show
// the same picture; when the renderer loses its targets the texture is
// cleared and its restore function, if any, draws it again.

#include <functional>
#include <memory>

#include "rt/res/Texture.h"

namespace rt {

class DisplayObject;
class RenderTexture;
using RenderTexturePtr = std::shared_ptr<RenderTexture>;

class RenderTexture {
public:
    // Largest side drawn off screen.
    static constexpr int MAX_SIZE = 4096;

    // Transparent; null when the size cannot be drawn (not positive, or above MAX_SIZE).
    static RenderTexturePtr create(int width, int height);
    ~RenderTexture();

    const TexturePtr& texture() const { return texture_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Draws the node (its own transform, alpha and filter applied) over what is there.
    bool draw(DisplayObject& node, double alpha = 1);
    void clear();
    // Called on the cleared texture after the renderer lost its targets.
    void setRestore(std::function<void(RenderTexture&)> fn) { restore_ = std::move(fn); }
    // Clears every live render texture and runs its restore function.
    static void restoreAll();

    RenderTexture(int width, int height);

private:
    int width_, height_;
    TexturePtr texture_;
    bool blank_ = true;
    std::function<void(RenderTexture&)> restore_;
};

}  // namespace rt
