#pragma once
// Takes the commands and draws nothing, so a walk into it costs the walk
// alone; it counts the quads of the frame.

#include "rt/render/Renderer.h"

namespace rt {

class NullRenderer : public Renderer {
public:
    NullRenderer(int width, int height) : width_(width), height_(height) {}
    int width() const override { return width_; }
    int height() const override { return height_; }
    void begin(uint32_t) override { quads = 0; }
    void setClip(const std::optional<Rect>&) override {}
    void draw(const DrawQuad&) override { ++quads; }
    void end() override {}

    int quads = 0;

private:
    int width_, height_;
};

}  // namespace rt
