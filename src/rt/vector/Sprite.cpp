/*
 * Paints the sprite's own drawing on the painter's target; children are not handled here.
 */
#include "rt/vector/Sprite.h"

#include "rt/vector/VectorPainter.h"

namespace rt::vector {

void Sprite::renderContent(VectorPainter& painter, const Matrix& m, const ColorTransform& ct) {
    graphics_.render(painter.target(), m, ct, painter.mask());
}

}  // namespace rt::vector
