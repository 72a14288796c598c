// The road twice with the same seed, virtual clock and input script: every
// frame's pixels are the same. The screens met on the way are compared with
// their reference pictures.

#include <gtest/gtest.h>

#include <fstream>

#include "Road.h"
#include "rt/engine/FrameHashes.h"
#include "rt/engine/FrameTimes.h"
#include "rt/io/Storage.h"
#include "rt/render/PixelBuffer.h"
#include "support/ReferenceImage.h"

using namespace e2e;

namespace {

struct Shot {
    uint64_t frame;
    const char* reference;
};
// Frames the road is on each screen at (the guest button is pressed after frame 60; offline the start
// goes on at once, so the preloader shows 70 % at frame 72 and the lobby is ready near frame 155).
// Then, offline, the first tile opens the machine (shown by frame 900) and a
// tap on spin starts no spin: a message says the connection is missing.
const Shot SHOTS[] = {{2, "road_splash"},
                      {50, "road_connect_screen"},
                      {72, "road_preloader_after_guest"},
                      {static_cast<uint64_t>(AT_THE_LOBBY), "road_lobby_ready"},
                      {900, "road_machine"},
                      {1400, "road_offline_message"}};
constexpr long long REPLAY_FRAMES = 1500;

struct Replay {
    RoadRun run;
    std::vector<std::pair<uint64_t, uint64_t>> hashes;
};

Replay replay(const TempDir& out, const std::string& tag, const std::vector<std::string>& extra = {}) {
    TempDir data;
    std::string script = out.file("input.txt");
    std::ofstream(script) << "60 tap " << GUEST_X << " " << GUEST_Y << "\n600 tap " << TILE_X << " " << TILE_Y
                          << "\n960 tap " << SPIN_X << " " << SPIN_Y << "\n";
    std::vector<std::string> args = {"--frame-hashes", out.file(tag + ".hashes")};
    args.insert(args.end(), extra.begin(), extra.end());
    Replay r;
    r.run = runRoad(data, script, REPLAY_FRAMES, args);
    if (auto text = rt::Storage::readText(out.file(tag + ".hashes"))) r.hashes = rt::FrameHashes::parse(*text);
    return r;
}

}  // namespace

TEST(Replay, TheFirstDifferentFrameIsNamed) {
    using H = std::vector<std::pair<uint64_t, uint64_t>>;
    struct Case {
        H a, b;
        uint64_t first;
    };
    for (const Case& c : {Case{{{1, 5}, {2, 6}}, {{1, 5}, {2, 6}}, 0}, Case{{{1, 5}, {2, 6}}, {{1, 5}, {2, 7}}, 2},
                          Case{{{1, 5}, {2, 6}, {3, 1}}, {{1, 5}, {2, 6}}, 3}, Case{{{1, 5}}, {{2, 5}}, 1}})
        EXPECT_EQ(firstDifferentFrame(c.a, c.b), c.first);
    const std::string log =
        "[LOG] 00:00:00 >> mobile_boot - connect screen\n[LOG] 00:00:00 >> other\n"
        "[LOG] 00:00:01 >> mobile_boot - started\n[LOG] 00:00:04 >> slots - stopped after 240 frames\n";
    EXPECT_EQ(stepByFrame(log, 59), "mobile_boot - connect screen");
    EXPECT_EQ(stepByFrame(log, 60), "mobile_boot - started");
    EXPECT_EQ(stepByFrame(log, 500), "slots - stopped after 240 frames");
}

TEST(Replay, TheSameRoadTwiceDrawsTheSameFramesAndItsScreensMatchTheirReferences) {
    TempDir out;
    std::vector<std::string> shots;
    for (const Shot& s : SHOTS) {
        shots.insert(shots.end(),
                     {"--screenshot-at", std::to_string(s.frame), out.file(std::string(s.reference) + ".png")});
    }
    Replay a = replay(out, "a", shots), b = replay(out, "b");
    ASSERT_EQ(a.run.exitCode, 0) << a.run.output;
    ASSERT_EQ(b.run.exitCode, 0) << b.run.output;
    ASSERT_EQ(a.hashes.size(), static_cast<size_t>(REPLAY_FRAMES));
    ASSERT_EQ(missingInOrder(a.run.output, {CONNECT_OFFLINE, FRAMEWORK, READY, MACHINE_ENTERED,
                                            "TaskWait::finish - offline: the spin is not started"}),
              "")
        << a.run.output;
    if (uint64_t f = firstDifferentFrame(a.hashes, b.hashes)) {
        // Both pictures of that frame, to look at side by side.
        std::string dir = referenceOutputDir();
        rt::Storage::makeDirs(dir);
        TempDir again;
        replay(again, "a", {"--screenshot-at", std::to_string(f), dir + "/replay_first_run.png"});
        replay(again, "b", {"--screenshot-at", std::to_string(f), dir + "/replay_second_run.png"});
        ADD_FAILURE() << "frame " << f << " differs, on the screen after \"" << stepByFrame(a.run.output, f)
                      << "\"; both pictures in " << dir << "/replay_first_run.png and replay_second_run.png";
    }
    for (const Shot& s : SHOTS) {
        rt::PixelBuffer px = readPng(out.file(std::string(s.reference) + ".png"));
        ASSERT_EQ(px.width(), 1138) << s.reference;
        EXPECT_TRUE(matchesReference(px, s.reference)) << "frame " << s.frame;
    }
}

// Frames that change nothing are not drawn again: the road drawn so shows the
// very frames of the road drawn whole every frame.
TEST(Replay, DrawingOnlyWhatChangedShowsTheFramesOfDrawingEveryFrame) {
    TempDir out;
    Replay changed = replay(out, "changed"), every = replay(out, "every", {"--paint-every-frame"});
    ASSERT_EQ(changed.run.exitCode, 0) << changed.run.output;
    ASSERT_EQ(every.run.exitCode, 0) << every.run.output;
    ASSERT_EQ(changed.hashes.size(), static_cast<size_t>(REPLAY_FRAMES));
    if (uint64_t f = firstDifferentFrame(changed.hashes, every.hashes))
        ADD_FAILURE() << "frame " << f << " differs, on the screen after \"" << stepByFrame(changed.run.output, f)
                      << "\"";
}

// The ready lobby at rest for a hundred frames: after the first of them
// nothing is composed or rasterised.
TEST(Replay, AStillLobbyComposesAndRasterisesNothing) {
    TempDir data, out;
    std::string script = out.file("input.txt");
    std::ofstream(script) << "60 tap " << GUEST_X << " " << GUEST_Y << "\n";
    const uint64_t from = AT_THE_LOBBY, to = AT_THE_LOBBY + 100;
    RoadRun run = runRoad(data, script, static_cast<long long>(to), {"--frame-times", out.file("times.txt")});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_EQ(missingInOrder(run.output, {READY}), "") << run.output;
    auto text = rt::Storage::readText(out.file("times.txt"));
    ASSERT_TRUE(text);
    int frames = 0, painted = 0, composed = 0, paintedBefore = 0;
    for (const auto& f : rt::FrameTimes::parse(*text)) {
        if (f.frame < from) paintedBefore += f.painted;
        if (f.frame <= from || f.frame > to) continue;
        ++frames, painted += f.painted, composed += f.composed;
        EXPECT_GT(f.quads, 0) << "frame " << f.frame;  // the lobby is there, only not drawn again
    }
    EXPECT_EQ(frames, 100);
    EXPECT_GT(paintedBefore, 0);
    EXPECT_EQ(painted, 0);
    EXPECT_EQ(composed, 0);
}
