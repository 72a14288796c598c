// The play command as a newcomer meets it without a display: scripts/run.sh
// starts the local game server, plays the short road headless against it and
// names what it saw; the game server alone keeps its records in one folder for
// one server at a time.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "rt/core/Json.h"
#include "rt/io/Storage.h"
#include "rt/render/PixelBuffer.h"
#include "support/SlotsProcess.h"
#include "support/SourceTree.h"
#include "support/TempDir.h"

namespace {

using testsupport::SlotsProcess;

struct PlayRun {
    int exitCode = -1;
    std::string output;
};

PlayRun play(const TempDir& data) {
    SlotsProcess run(
        "/bin/bash", {testsupport::sourceDir() + "/scripts/run.sh"},
        {{"SLOTS_DATA_DIR", data.path()}, {"BUILD_DIR", testsupport::binaryDir()}, {"SLOTS_RUN_NO_BUILD", "1"}});
    PlayRun r;
    r.exitCode = run.waitExit(280000);
    r.output = run.output();
    return r;
}

// The number after `label` in the output ("... balance 9950, level 1"), or -1.
double balanceAfter(const std::string& output, const std::string& label) {
    std::smatch m;
    if (!std::regex_search(output, m, std::regex(label + ": balance ([0-9]+)"))) return -1;
    return std::stod(m[1]);
}

std::string shotsFolder(const std::string& output) {
    std::smatch m;
    return std::regex_search(output, m, std::regex("run: screenshots in ([^:]+):")) ? m[1].str() : std::string();
}

// How many colours a picture holds (a picture of one colour shows nothing).
size_t colours(const std::string& png) {
    rt::PixelBuffer px;
    std::string error;
    auto bytes = rt::Storage::readFile(png);
    if (!bytes || !rt::PixelBuffer::decode(bytes->data(), bytes->size(), px, error)) return 0;
    std::set<uint32_t> seen;
    for (int y = 0; y < px.height() && seen.size() < 64; y += 4)
        for (int x = 0; x < px.width() && seen.size() < 64; x += 4) seen.insert(px.pixel(x, y));
    return seen.size();
}

// The server's record of the player, as it keeps it in the data folder.
double recordedCredits(const TempDir& data) {
    for (const auto& name : rt::Storage::list(data.path() + "/testserver/players")) {
        if (name.size() < 5 || name.substr(name.size() - 5) != ".json") continue;
        auto text = rt::Storage::readText(data.path() + "/testserver/players/" + name);
        if (text) return rt::json::parse(*text).value.get("credits").toNumber();
    }
    return -1;
}

TEST(PlayScript, WithoutADisplayItPlaysTheRoadOnTheLocalServerAndTheNextRunStartsFromItsBalance) {
    TempDir data;
    PlayRun first = play(data);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_NE(first.output.find("run: 10 spins played"), std::string::npos) << first.output;
    const double before = balanceAfter(first.output, "before the road"),
                 after = balanceAfter(first.output, "after the road");
    ASSERT_GE(before, 0) << first.output;
    ASSERT_GE(after, 0) << first.output;
    EXPECT_NE(after, before) << "ten spins left the balance as it was\n" << first.output;
    EXPECT_EQ(after, recordedCredits(data)) << first.output;

    const std::string shots = shotsFolder(first.output);
    ASSERT_FALSE(shots.empty()) << first.output;
    for (const char* shot : {"connect.png", "lobby.png", "machine.png"})
        EXPECT_GT(colours(shots + "/" + shot), 8u) << shot << " in " << shots << " is missing or of one colour";

    // The server is gone with the game, and the next run's server reads the record back.
    PlayRun second = play(data);
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(balanceAfter(second.output, "before the road"), after) << second.output;
    EXPECT_EQ(balanceAfter(second.output, "after the road"), recordedCredits(data)) << second.output;
}

}  // namespace
