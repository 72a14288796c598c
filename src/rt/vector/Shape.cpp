/*
 * Paints the shape by handing the painter's target and mask to its Graphics.
 */
#include "rt/vector/Shape.h"

#include "rt/vector/VectorPainter.h"

namespace rt::vector {

void Shape::renderContent(VectorPainter& painter, const Matrix& m, const ColorTransform& ct) {
    graphics_.render(painter.target(), m, ct, painter.mask());
}

}  // namespace rt::vector
