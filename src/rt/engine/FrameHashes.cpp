/*
 * Hashes the pixels the engine shows, frame by frame, and turns the list into text and back.
 * record() holds the handle from readFrames() and subscribes to the runtime; its callback reads
 * pixels back only when the painted count has moved, and otherwise repeats the last hash. text()
 * and parse() share one line format.
 */
#include "rt/engine/FrameHashes.h"

#include <cinttypes>
#include <cstdio>
#include <sstream>

#include "rt/engine/Engine.h"
#include "rt/io/Storage.h"
#include "rt/render/PixelBuffer.h"

namespace rt {

// Size goes in first, low byte first, so a 2 x 8 and a 4 x 4 picture with equal bytes still hash
// apart.
uint64_t FrameHashes::hash(const PixelBuffer& px) {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](uint8_t b) {
        h ^= b;
        h *= 1099511628211ull;
    };
    for (int v : {px.width(), px.height()})
        for (int i = 0; i < 4; ++i) mix(static_cast<uint8_t>(v >> (8 * i)));
    const uint8_t* p = px.data();
    size_t n = px.empty() ? 0 : static_cast<size_t>(px.width()) * static_cast<size_t>(px.height()) * 4;
    for (size_t i = 0; i < n; ++i) mix(p[i]);
    return h;
}

void FrameHashes::record(Runtime& runtime, Engine& engine) {
    frames_.clear();
    reading_ = engine.readFrames();
    hashedPainted_ = 0;
    sub_ = runtime.onFrame([this, &runtime, &engine](double) {
        // The empty list forces a read on the first callback, even if the painted count is still
        // 0.
        if (frames_.empty() || engine.framesPainted() != hashedPainted_) {
            PixelBuffer px;
            // A failed read is recorded as hash 0, so the frame keeps its line.
            lastHash_ = engine.renderer().readPixels(px) ? hash(px) : 0;
            hashedPainted_ = engine.framesPainted();
        }
        frames_.emplace_back(runtime.frameCount(), lastHash_);
    });
}

std::string FrameHashes::text() const {
    std::string out;
    char line[64];
    for (const auto& [frame, h] : frames_) {
        std::snprintf(line, sizeof line, "%" PRIu64 " %016" PRIx64 "\n", frame, h);
        out += line;
    }
    return out;
}

bool FrameHashes::write(const std::string& path) const { return Storage::writeFileAtomic(path, text()); }

std::vector<std::pair<uint64_t, uint64_t>> FrameHashes::parse(const std::string& text) {
    std::vector<std::pair<uint64_t, uint64_t>> out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        unsigned long long frame = 0, h = 0;
        if (std::sscanf(line.c_str(), "%llu %llx", &frame, &h) == 2) out.emplace_back(frame, h);
    }
    return out;
}

}  // namespace rt
