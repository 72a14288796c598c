#pragma once
// A world for the skeletal tests: virtual runtime, headless engine (its frame
// clock drives the skeletons), fresh static state, and small bundles.

#include <gtest/gtest.h>

#include "content/SkeletalBundleWriter.h"
#include "content/ZipWriter.h"
#include "engine/debug/Debug.h"
#include "rt/core/Json.h"
#include "rt/core/StaticState.h"
#include "rt/engine/Engine.h"
#include "slots/animation/skeletal/utils/SkeletalParser.h"
#include "support/CoreState.h"
#include "support/NetWait.h"
#include "support/VirtualRuntime.h"

namespace skeletal_test {

// A skeleton of two bones and two slots over a 16 x 16 and an 8 x 8 region;
// "spin" (1 s) and "pulse" (0.5 s).
inline content::SkeletalBundleWriter smallWriter() {
    content::SkeletalBundleWriter w;
    w.addRegion("body", rt::PixelBuffer(16, 16, 0xffff0000));
    w.addRegion("eye", rt::PixelBuffer(8, 8, 0xff00ff00));
    auto parsed = rt::json::parse(R"({
      "skeleton": {"name": "small"},
      "bones": [{"name": "root"}, {"name": "head", "parent": "root", "y": -10}],
      "slots": [{"name": "body", "bone": "root", "attachment": "body"},
                {"name": "eye", "bone": "head", "attachment": "eye"}],
      "attachments": {"body": {"body": {}}, "eye": {"eye": {}}},
      "animations": {
        "spin": {"bones": {"head": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 360}]}}},
        "pulse": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.5, "x": 2, "y": 2}]}}}
      }})");
    w.setSkeleton(parsed.value);
    return w;
}

inline rt::Bytes smallBundle() { return smallWriter().zip("small"); }

struct Fixture : ::testing::Test {
    rt::Runtime run{testsupport::virtualClock()};
    rt::Engine engine{run, [] {
                          rt::Engine::Options o;
                          o.width = 320;
                          o.height = 200;
                          return o;
                      }()};

    void SetUp() override {
        rt::StaticState::resetAll();
        resetCoreState();
    }
    void TearDown() override { rt::StaticState::resetAll(); }

    // Parses and waits for the conversion to report.
    bool load(const std::string& name, const rt::Bytes& zip, bool preload = true) {
        SkeletalParser::parse(name, zip, preload);
        return pumpUntil(run, [] { return SkeletalParser::pendingConversions() == 0; });
    }
    void frames(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i) engine.frame(dt);
    }
    static bool logged(const std::string& text) { return Debug::getAllLog().find(text) != std::string::npos; }
};

}  // namespace skeletal_test
