/*
 * Draws the quad as one untextured rectangle in its own colour.
 */
#include "rt/scene/Quad.h"

#include "rt/scene/Painter.h"

namespace rt {

void Quad::render(Painter& painter, const Matrix& m, double alpha) {
    painter.drawRect(m, localBounds(), nullptr, color_, alpha, &name());
}

}  // namespace rt
