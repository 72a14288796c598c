#pragma once
// What each frame of the engine cost on the wall clock, to split a frame's
// time between the tree walk with its draw commands and the whole software
// frame. Lines "<frame> <walk ms> <render ms> <quads> <painted> <composed>":
// whether the frame was rasterised, and how many pictures the vector layer
// composed for it (a frame with nothing changed does neither).
//
// The walk is timed by walking the drawn frame once more into a renderer that
// only takes the commands; the render is the engine's own render() of that
// frame (walk, rasterising and the vector layer together).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rt/core/Runtime.h"

namespace rt {

class Engine;

class FrameTimes {
public:
    struct Frame {
        uint64_t frame = 0;
        double walkMs = 0;
        double renderMs = 0;
        int quads = 0;
        int painted = 0, composed = 0;
    };

    // Follows the engine's frames from now on (heard after it has drawn);
    // every frame is painted while it records.
    void record(Runtime& runtime, Engine& engine);
    // One frame: the engine's last render and a walk of its tree now.
    static Frame measure(Engine& engine, uint64_t frame);
    const std::vector<Frame>& frames() const { return frames_; }
    std::string text() const;
    bool write(const std::string& path) const;
    // Reads the text back; lines that do not parse are skipped.
    static std::vector<Frame> parse(const std::string& text);

private:
    std::vector<Frame> frames_;
    Subscription sub_;
    std::shared_ptr<void> reading_;
    uint64_t painted_ = 0, composed_ = 0;
};

}  // namespace rt
