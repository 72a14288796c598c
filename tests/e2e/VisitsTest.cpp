// Fifty visits to a machine and back: what a visit loads (pictures, atlases,
// skeletal bundles, sounds) goes when it ends, so the count alive in the
// lobby after the fiftieth visit is the count after the first.

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include "Road.h"

using namespace e2e;

namespace {
const char* const ALIVE = "LobbyChooseGameController - alive at the start: ";

// The counts each start logged, in order ("36 textures, 11 atlases, ...").
std::vector<std::string> aliveAtEachStart(const std::string& output) {
    std::vector<std::string> out;
    std::istringstream in(output);
    std::string line;
    while (std::getline(in, line))
        if (size_t at = line.find(ALIVE); at != std::string::npos) out.push_back(line.substr(at + strlen(ALIVE)));
    return out;
}

int occurrences(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}
}  // namespace

TEST(Visits, FiftyVisitsLeaveAliveWhatTheFirstLeft) {
    TempDir data, out;
    const int visits = 50, period = 200;  // the tile, 100 frames on the machine, the back key, 100 in the lobby
    std::string script = out.file("input.txt");
    {
        std::ofstream s(script);
        s << "60 tap " << GUEST_X << " " << GUEST_Y << "\n";
        // One start more than the visits: it tells what the fiftieth left.
        for (int k = 0; k <= visits; ++k) s << 600 + period * k << " tap " << TILE_X << " " << TILE_Y << "\n";
        for (int k = 0; k < visits; ++k) s << 700 + period * k << " key back\n";
    }
    RoadRun run = runRoad(data, script, 600 + period * visits + 50);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(occurrences(run.output, BACK_IN_THE_LOBBY), visits);
    std::vector<std::string> alive = aliveAtEachStart(run.output);
    ASSERT_EQ(alive.size(), static_cast<size_t>(visits + 1)) << run.output;
    for (int k = 2; k <= visits; ++k) EXPECT_EQ(alive[k], alive[1]) << "after visit " << k;
}
