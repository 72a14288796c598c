#pragma once
// The vector display list's root as the engine sees it: drawn over the GPU
// tree every frame and first to hear pointer, wheel and keyboard input.

#include <cstdint>
#include <string>

#include "rt/input/PointerLayer.h"

namespace rt {

class Renderer;

class VectorLayer : public PointerLayer {
public:
    virtual void render(Renderer& renderer) = 0;
    // One frame of the engine, before drawing.
    virtual void advanceTime(double seconds) {}
    virtual void wheel(double x, double y, int delta) {}
    // Whether the layer used the key (a focused text field); the stage hears it otherwise.
    virtual bool keyDown(uint32_t keyCode, bool ctrl, bool shift) { return false; }
    virtual bool textInput(const std::string& utf8) { return false; }
    // Pictures composed so far (a layer that keeps its picture composes only on a change).
    virtual uint64_t compositions() const { return 0; }
};

}  // namespace rt
