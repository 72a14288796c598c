/*
 * Stores each drawn quad with its label and the clip in force at that moment, so a test can
 * compare what a walk of the display tree sent. begin empties the list, so the commands stay
 * readable after end until the next frame starts.
 */
#pragma once
// Keeps the draw commands of the last frame, for tests of the traversal.

#include <vector>

#include "rt/render/Renderer.h"

namespace rt {

class RecordingRenderer : public Renderer {
public:
    struct Command {
        DrawQuad quad;
        std::string label;
        std::optional<Rect> clip;
    };

    RecordingRenderer(int width, int height) : width_(width), height_(height) {}
    int width() const override { return width_; }
    int height() const override { return height_; }
    void begin(uint32_t clearArgb) override {
        commands.clear();
        clip_.reset();
        ++frames;
        clearColor = clearArgb;
    }
    void setClip(const std::optional<Rect>& clip) override { clip_ = clip; }
    void draw(const DrawQuad& quad) override {
        Command c{quad, quad.label ? *quad.label : std::string(), clip_};
        // The text was copied above; the pointer is cleared because the caller's string may be
        // gone when the command is read.
        c.quad.label = nullptr;
        commands.push_back(std::move(c));
    }
    void end() override {}

    std::vector<Command> commands;
    int frames = 0;
    uint32_t clearColor = 0;

private:
    int width_, height_;
    std::optional<Rect> clip_;
};

}  // namespace rt
