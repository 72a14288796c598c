#pragma once
// A texture drawn as a rectangle of its size, tinted by a colour.

#include "rt/scene/DisplayObject.h"

namespace rt {

class Image;
using ImagePtr = std::shared_ptr<Image>;

class Image : public DisplayObject {
public:
    explicit Image(TexturePtr texture = nullptr);

    const TexturePtr& texture() const { return texture_; }
    // The image takes the new texture's size (at its current scale).
    void setTexture(TexturePtr t) { texture_ = std::move(t); }
    uint32_t color() const { return color_; }
    void setColor(uint32_t rgb) { color_ = rgb & 0xffffff; }

    void render(Painter& painter, const Matrix& m, double alpha) override;

protected:
    Rect localBounds() const override;

private:
    TexturePtr texture_;
    uint32_t color_ = 0xffffff;
};

}  // namespace rt
