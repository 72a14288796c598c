// The player's road through the built program, from an empty storage folder:
// the splash, the preloader, the connect screen, play as guest, the framework
// start; then a second start on the same folder, offline and online against
// the test server.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>

#include "Road.h"
#include "rt/core/Json.h"
#include "rt/io/Storage.h"
#include "support/SourceTree.h"
#include "testserver/ContentServer.h"
#include "testserver/GameApiServer.h"
#include "testserver/TestServer.h"

using namespace e2e;

namespace {

// One run of the road: the guest button pressed once the connect screen is up.
RoadRun road(const TempDir& data, const std::vector<std::string>& extra = {}, long long frames = ROAD_FRAMES) {
    TempDir scratch;
    std::string script = scratch.file("input.txt");
    std::ofstream(script) << "# the connect screen is up well before\n60 tap " << GUEST_X << " " << GUEST_Y << "\n";
    return runRoad(data, script, frames, extra);
}

std::map<std::string, FileStamp> stamps(const TempDir& data) {
    std::map<std::string, FileStamp> out;
    for (const auto& f : SEEDED) out[f] = stampOf(documentsOf(data) + "/" + f);
    return out;
}

// Every JSON file the device keeps still reads as JSON.
void expectDeviceFilesRead(const TempDir& data) {
    for (const char* f : {"game_config.json", "game_data.json", "user_auth_data.json"}) {
        auto text = rt::Storage::readText(documentsOf(data) + "/" + f);
        ASSERT_TRUE(text) << f;
        EXPECT_TRUE(rt::json::parse(*text).ok) << f;
    }
}

}  // namespace

// Writes the road's picture at the lobby into `dir`/name.png.
std::vector<std::string> lobbyShot(const TempDir& dir, const std::string& name) {
    return {"--screenshot-at", std::to_string(AT_THE_LOBBY), dir.file(name + ".png")};
}

TEST(Road, OfflineFromAnEmptyFolderAndAgainWithoutTheFirstRunSteps) {
    TempDir data;
    RoadRun first = road(data);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_EQ(missingInOrder(first.output, {SPLASH, INITIAL_DATA, AUTHORISING, CONNECT_OFFLINE, STARTED, FRAMEWORK,
                                            SETTINGS, HALLS, LOBBY, READY}),
              "")
        << first.output;
    EXPECT_EQ(first.output.find(VERSION_CHECK), std::string::npos) << "offline there are no version limits to check";
    auto seeded = stamps(data);
    for (const auto& [file, stamp] : seeded) EXPECT_TRUE(stamp.exists) << file << " was not seeded";
    expectDeviceFilesRead(data);

    // The second start finds the seeds: none is written again, and the
    // guest who never connected meets the connect screen once more.
    RoadRun second = road(data);
    ASSERT_EQ(second.exitCode, 0) << second.output;
    // As far as the second start goes today (see the disabled test below).
    EXPECT_EQ(missingInOrder(second.output,
                             {SPLASH, INITIAL_DATA, AUTHORISING, CONNECT_OFFLINE, STARTED, FRAMEWORK, SETTINGS}),
              "")
        << second.output;
    auto again = stamps(data);
    for (const char* f : {"game_config.json", "game_data.json"})
        EXPECT_EQ(again[f], seeded[f]) << f << " was seeded again";
    expectDeviceFilesRead(data);
    EXPECT_EQ(second.output.find("could not be written"), std::string::npos) << second.output;
}

TEST(Road, OnlineTheSetupServerAuthorisesTheGuestAndTheSecondStartAsksAgain) {
    testserver::TestServer server;
    testserver::GameApiServer api(server);
    testserver::ContentServer content(server, testsupport::contentDir(), "/content");
    server.on("/mmr.php", [](const httplib::Request&) { return testserver::Reply{200, "1"}; });
    ASSERT_TRUE(server.start());
    TempDir data, scratch;
    std::string deployment = scratch.file("deployment.json");
    std::ofstream(deployment) << "{\"SETUP_SERVER\": \"" << api.baseUrl() << "\"}";
    std::vector<std::string> args = {"--deployment", deployment};
    RoadRun first = road(data, args);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_EQ(missingInOrder(first.output, {SPLASH, INITIAL_DATA, AUTHORISING, VERSION_CHECK, CONNECT_ONLINE, STARTED,
                                            FRAMEWORK, SETTINGS, USER_DATA, HALLS, LOBBY, READY}),
              "")
        << first.output;
    EXPECT_EQ(first.output.find(CONNECT_OFFLINE), std::string::npos) << first.output;
    ASSERT_FALSE(api.calls("setup", "loadUserAuthData").empty());
    expectDeviceFilesRead(data);

    size_t before = api.calls("setup", "loadUserAuthData").size();
    RoadRun second = road(data, args);
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(missingInOrder(second.output, {SPLASH, AUTHORISING, VERSION_CHECK, CONNECT_ONLINE, STARTED, FRAMEWORK,
                                             SETTINGS, USER_DATA}),
              "")
        << second.output;
    EXPECT_GT(api.calls("setup", "loadUserAuthData").size(), before);
    expectDeviceFilesRead(data);
}

// The second start finds every start pack on the device: the asset loader,
// stopped for the packs, must run again for the lobby's sources.
TEST(Road, TheSecondStartOpensTheLobbyWithTheFirstRunsBalance) {
    TempDir data, shots;
    RoadRun first = road(data, lobbyShot(shots, "first"));
    ASSERT_EQ(missingInOrder(first.output, {LOBBY, READY}), "") << first.output;
    RoadRun second = road(data, lobbyShot(shots, "second"));
    EXPECT_EQ(missingInOrder(second.output, {SETTINGS, LOBBY, READY}), "") << second.output;
    EXPECT_TRUE(sameBalanceBox(readPng(shots.file("first.png")), readPng(shots.file("second.png"))))
        << "the lobby shows another balance than the first run's";
}

// The desktop build takes the guest choice at once, is answered its own
// version's limits and downloads its start packs from the set's content.
TEST(Road, TheDesktopBuildReachesTheReadyLobbyAgainstTheServerSet) {
    OnlineServer s;
    TempDir data, scratch;
    std::ofstream(scratch.file("none.txt")) << "# the desktop build asks nothing of the player\n";
    RoadRun r = runRoad(data, scratch.file("none.txt"), ROAD_FRAMES + 300, {"--desktop", "--deployment", s.deployment});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(
        missingInOrder(r.output, {AUTHORISING, VERSION_CHECK, STARTED, FRAMEWORK, SETTINGS, USER_DATA, LOBBY, READY}),
        "")
        << r.output;
    EXPECT_GT(s.set.content->hits("packs/Lobby_v001.pack"), 0)
        << "the start packs did not come from the content server";
    EXPECT_EQ(r.output.find("An error occuring loading asset"), std::string::npos) << r.output;
    // The room chat is switched off: a start sends it nothing.
    EXPECT_TRUE(s.set.chat.posts().empty());
    // The guided first visit is switched off: no tutorial state is saved.
    EXPECT_TRUE(s.api.calls("game", "saveTutorialState").empty());
    EXPECT_EQ(s.set.tutorialState(), "");
}

TEST(Road, TheRunFlagsRefuseWhatTheyCannotUse) {
    TempDir data, scratch;
    std::ofstream(scratch.file("bad.txt")) << "10 tap 1 1\n20 swipe 3 4\n";
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    const Case cases[] = {
        {{"--input", scratch.file("bad.txt")}, "the input script "},
        {{"--input", scratch.file("missing.txt")}, "cannot read"},
        {{"--seed", "-3"}, "--seed takes a whole number"},
        {{"--seed", "x"}, "--seed takes a whole number"},
        {{"--screenshot-at", "0", "a.png"}, "--screenshot-at takes a frame from 1 and a file"},
        {{"--screenshot-at", "5"}, "--screenshot-at takes a frame from 1 and a file"},
        {{"--frame-hashes"}, "--frame-hashes needs a value"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"--headless", "--frames", "1", "--data-dir", data.path()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        testsupport::SlotsProcess slots(SLOTS_BINARY, args);
        EXPECT_EQ(slots.waitExit(), 2) << c.says << "\n" << slots.output();
        EXPECT_NE(slots.output().find(c.says), std::string::npos) << slots.output();
    }
    // The bad line is named.
    testsupport::SlotsProcess named(
        SLOTS_BINARY, {"--headless", "--frames", "1", "--data-dir", data.path(), "--input", scratch.file("bad.txt")});
    named.waitExit();
    EXPECT_NE(named.output().find("line 2: unknown step \"swipe\""), std::string::npos) << named.output();
}
