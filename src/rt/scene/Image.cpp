/*
 * Gives an image the size of its texture and passes it to the painter with its tint; without a
 * texture it is empty.
 */
#include "rt/scene/Image.h"

#include "rt/scene/Painter.h"

namespace rt {

Image::Image(TexturePtr texture) : texture_(std::move(texture)) {}

Rect Image::localBounds() const {
    if (!texture_) return Rect();
    return Rect(0, 0, texture_->width(), texture_->height());
}

void Image::render(Painter& painter, const Matrix& m, double alpha) {
    if (texture_) painter.drawTexture(m, *texture_, color_, alpha, &name());
}

}  // namespace rt
