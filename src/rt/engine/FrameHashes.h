#pragma once
// A hash of every frame's pixels as the engine drew them, to tell two runs
// apart frame by frame. Lines "<frame> <hash>" (hash as 16 hex digits).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rt/core/Runtime.h"

namespace rt {

class Engine;
class PixelBuffer;

class FrameHashes {
public:
    // Follows the engine's frames from now on (heard after it has drawn);
    // every frame is painted while it records.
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
    std::shared_ptr<void> reading_;
    // The last frame painted and its hash: a frame not painted again shows the same pixels.
    uint64_t hashedPainted_ = 0;
    uint64_t lastHash_ = 0;
};

}  // namespace rt
