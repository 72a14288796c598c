#pragma once
// A hash of every frame's pixels as the engine drew them, to tell two runs
// apart frame by frame. Lines "<frame> <hash>" (hash as 16 hex digits).

#include <cstdint>
#include <string>
#include <vector>

#include "rt/core/Runtime.h"

namespace rt {

class Engine;
class PixelBuffer;

class FrameHashes {
public:
    // Follows the engine's frames from now on (heard after it has drawn).
    void record(Runtime& runtime, Engine& engine);
    const std::vector<std::pair<uint64_t, uint64_t>>& frames() const { return frames_; }
    std::string text() const;
    bool write(const std::string& path) const;

    // FNV-1a over width, height and the RGBA bytes.
    static uint64_t hash(const PixelBuffer& pixels);
    // Reads the text back; lines that do not parse are skipped.
    static std::vector<std::pair<uint64_t, uint64_t>> parse(const std::string& text);

private:
    std::vector<std::pair<uint64_t, uint64_t>> frames_;
    Subscription sub_;
};

}  // namespace rt
