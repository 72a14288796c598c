#pragma once
// One frame's draw commands, kept to tell what the next frame draws
// otherwise: nothing (the target keeps its picture), or only within a
// rectangle, which is all that needs painting again over the last frame.

#include <cstdint>
#include <optional>
#include <vector>

#include "rt/geom/Rect.h"
#include "rt/render/Renderer.h"

namespace rt {

class FrameRecord : public Renderer {
public:
    void reset(int width, int height, uint32_t clear);
    int width() const override { return width_; }
    int height() const override { return height_; }
    void begin(uint32_t) override {}
    void setClip(const std::optional<Rect>& clip) override;
    void draw(const DrawQuad& quad) override;
    void end() override {}
    // Into a real target (the textures are those of this frame).
    void replay(Renderer& target) const;
    bool sameAs(const FrameRecord& o) const;
    // Where this frame's picture can differ from the last one's: a few
    // rectangles of whole target pixels (none: nowhere); nullopt when it must
    // be painted whole (another size or clear colour, or a change over most
    // of it). Each quad `target` would paint otherwise when cut lies wholly
    // inside every rectangle it reaches into.
    std::optional<std::vector<Rect>> changedSince(const FrameRecord& last, const Renderer& target) const;

private:
    struct Command {
        bool isClip = false;
        std::optional<Rect> clip;  // a clip's, or the one a quad is drawn under
        DrawQuad quad;
        uint64_t textureId = 0, textureVersion = 0;
        // The pixels the quad can touch (x, y, right, bottom; empty when none).
        int box[4] = {0, 0, 0, 0};
        uint64_t hash = 0;
        bool sameQuad(const Command& o) const;
    };
    int width_ = 0, height_ = 0;
    uint32_t clear_ = 0;
    std::optional<Rect> clip_;
    std::vector<Command> commands_;
    std::vector<size_t> quads_;  // indices of the quads among the commands
};

}  // namespace rt
