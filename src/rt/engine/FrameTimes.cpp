/*
 * Records per-frame costs and turns them into text and back. On each callback record() calls
 * measure(), which times a fresh walk and picks up the engine's last render time, then adds how
 * far the painted and composed counters moved since the previous callback. Those counters are
 * running totals, so their last values are kept between frames.
 */
#include "rt/engine/FrameTimes.h"

#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <sstream>

#include "rt/engine/Engine.h"
#include "rt/engine/VectorLayer.h"
#include "rt/io/Storage.h"
#include "rt/render/NullRenderer.h"

namespace rt {

FrameTimes::Frame FrameTimes::measure(Engine& engine, uint64_t frame) {
    // Takes the size of the real renderer, so the walk sees the same target dimensions.
    NullRenderer counting(engine.renderer().width(), engine.renderer().height());
    auto start = std::chrono::steady_clock::now();
    counting.begin(0);
    engine.drawInto(counting);
    counting.end();
    double walk = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return {frame, walk, engine.lastRenderMs(), counting.quads};
}

void FrameTimes::record(Runtime& runtime, Engine& engine) {
    frames_.clear();
    reading_ = engine.readFrames();
    // Starting from the current totals keeps work done before recording out of the first frame.
    painted_ = engine.framesPainted();
    composed_ = engine.vectorLayer() ? engine.vectorLayer()->compositions() : 0;
    sub_ = runtime.onFrame([this, &runtime, &engine](double) {
        Frame f = measure(engine, runtime.frameCount());
        uint64_t composed = engine.vectorLayer() ? engine.vectorLayer()->compositions() : 0;
        f.painted = static_cast<int>(engine.framesPainted() - painted_);
        // A total that fell, say from 7 to 2 or to 0 with the layer gone, gives 0 instead of
        // wrapping round as an unsigned difference.
        f.composed = static_cast<int>(composed - std::min(composed, composed_));
        painted_ = engine.framesPainted(), composed_ = composed;
        frames_.push_back(f);
    });
}

std::string FrameTimes::text() const {
    std::string out;
    char line[96];
    for (const Frame& f : frames_) {
        std::snprintf(line, sizeof line, "%" PRIu64 " %.4f %.4f %d %d %d\n", f.frame, f.walkMs, f.renderMs, f.quads,
                      f.painted, f.composed);
        out += line;
    }
    return out;
}

bool FrameTimes::write(const std::string& path) const { return Storage::writeFileAtomic(path, text()); }

std::vector<FrameTimes::Frame> FrameTimes::parse(const std::string& text) {
    std::vector<Frame> out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        // %llu needs exactly this type, which uint64_t is not on some platforms.
        unsigned long long frame = 0;
        Frame f;
        // The two counts are later columns: a line without them still reads.
        if (std::sscanf(line.c_str(), "%llu %lf %lf %d %d %d", &frame, &f.walkMs, &f.renderMs, &f.quads, &f.painted,
                        &f.composed) < 4)
            continue;
        f.frame = frame;
        out.push_back(f);
    }
    return out;
}

}  // namespace rt
