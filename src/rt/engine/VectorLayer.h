#pragma once
// The vector display list's root as the engine sees it: drawn over the GPU
// tree every frame and first to hear pointer input.

#include "rt/input/PointerLayer.h"

namespace rt {

class Renderer;

class VectorLayer : public PointerLayer {
public:
    virtual void render(Renderer& renderer) = 0;
};

}  // namespace rt
