// The road against a test server that spoils a seeded share of its answers on
// every endpoint the road uses: late past the time limits, failed, cut short
// or garbled, on the start and on the spins. The program neither crashes nor
// stops drawing frames, keeps its device files whole, never confirms a wrong
// balance, and once the faults stop it goes online again.

#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <random>

#include "Road.h"
#include "rt/codec/Amf3Reader.h"
#include "rt/core/Json.h"
#include "rt/core/Xml.h"
#include "support/SourceTree.h"
#include "testserver/ContentServer.h"
#include "testserver/GameApiServer.h"
#include "testserver/TestServer.h"

using namespace e2e;
using testserver::Fault;

namespace {

// The paths the road asks: the connection check, the setup and the game actions.
const char* const PATHS[] = {"/mmr.php", "/api.setup.php", "/api.game.php"};

struct FaultyServer {
    testserver::TestServer server;
    testserver::GameApiServer api{server};
    testserver::ContentServer content{server, testsupport::contentDir(), "/content"};
    TempDir scratch;
    std::string deployment = scratch.file("deployment.json");

    FaultyServer() {
        server.on("/mmr.php", [](const httplib::Request&) { return testserver::Reply{200, "1"}; });
        if (server.start()) std::ofstream(deployment) << "{\"SETUP_SERVER\": \"" << api.baseUrl() << "\"}";
    }
    // The next `n` answers of each path: about one in two spoiled, the kind drawn from the seed.
    std::vector<std::string> spoil(unsigned seed, int n) {
        std::mt19937 rng(seed);
        std::vector<std::string> drawn;
        for (const char* path : PATHS)
            for (int i = 0; i < n; ++i) {
                Fault f;
                switch (rng() % 8) {
                    // Past the connection check's 6 s and the setup requests' limits.
                    case 0: f.kind = Fault::Kind::Delay, f.delayMs = 7000; break;
                    case 1: f.kind = Fault::Kind::Fail, f.status = 503; break;
                    case 2: f.kind = Fault::Kind::Drop; break;
                    case 3: f.kind = Fault::Kind::Garble; break;
                    default: f.kind = Fault::Kind::Delay, f.delayMs = 0; break;  // answered as it is
                }
                static const char* const kinds[] = {"late", "failed", "cut short", "garbled"};
                drawn.push_back(std::string(path) + " " + kinds[static_cast<int>(f.kind)] +
                                (f.kind == Fault::Kind::Delay ? " " + std::to_string(f.delayMs) + " ms" : ""));
                server.fault(path, f);
            }
        return drawn;
    }
};

// The guest button pressed again and again: under faults the connect screen comes when it comes.
std::string pressingScript(const TempDir& dir, long long frames) {
    std::string path = dir.file("input.txt");
    std::ofstream out(path);
    for (long long f = 60; f < frames; f += 60) out << f << " tap " << GUEST_X << " " << GUEST_Y << "\n";
    return path;
}

RoadRun run(const TempDir& data, const std::string& deployment, bool realClock, long long frames) {
    TempDir scratch;
    return runRoad(data, pressingScript(scratch, frames), frames, {"--deployment", deployment}, !realClock);
}

void expectDeviceFilesWhole(const TempDir& data) {
    const std::string docs = documentsOf(data);
    for (const char* f : {"game_config.json", "game_data.json", "user_auth_data.json"}) {
        auto text = rt::Storage::readText(docs + "/" + f);
        ASSERT_TRUE(text) << f << " is lost";
        EXPECT_TRUE(rt::json::parse(*text).ok) << f << " is corrupt";
    }
    auto settings = rt::Storage::readText(docs + "/settings.xml");
    ASSERT_TRUE(settings) << "settings.xml is lost";
    EXPECT_TRUE(rt::xml::parse(*settings).ok) << "settings.xml is corrupt";
    auto vo = rt::Storage::readFile(docs + "/user.vo");
    ASSERT_TRUE(vo) << "user.vo is lost";
    EXPECT_TRUE(rt::amf3::read(*vo).ok) << "user.vo is corrupt";
}

void faultyRoadThenClean(unsigned seed) {
    FaultyServer s;
    ASSERT_GT(s.server.port(), 0);
    TempDir data;
    auto drawn = s.spoil(seed, 6);
    const long long frames = 720;  // 12 s on the real clock: longer than any delay and limit above
    RoadRun faulty = run(data, s.deployment, true, frames);
    std::string faults;
    for (const auto& d : drawn) faults += d + "; ";
    ASSERT_EQ(faulty.exitCode, 0) << "faults " << faults << "\n" << faulty.output;
    // The loop ran to its end: no hang, and the start got past the splash.
    EXPECT_EQ(missingInOrder(faulty.output, {SPLASH, INITIAL_DATA, "slots - stopped after 720 frames"}), "")
        << faults << "\n"
        << faulty.output;
    expectDeviceFilesWhole(data);

    // The faults stop: the next start on the same folder is online again.
    s.server.clearFaults();
    RoadRun clean = run(data, s.deployment, false, ROAD_FRAMES);
    ASSERT_EQ(clean.exitCode, 0) << clean.output;
    EXPECT_EQ(missingInOrder(clean.output, {SPLASH, AUTHORISING, VERSION_CHECK, CONNECT_ONLINE, STARTED, FRAMEWORK,
                                            USER_DATA, LOBBY, READY}),
              "")
        << clean.output;
    expectDeviceFilesWhole(data);
}

}  // namespace

TEST(Faults, SeedOneSpoiledAnswersNeitherCrashNorHangAndTheNextStartIsOnline) { faultyRoadThenClean(1); }
TEST(Faults, SeedTwoSpoiledAnswersNeitherCrashNorHangAndTheNextStartIsOnline) { faultyRoadThenClean(2); }

namespace {

// The machine road with the spin answers spoiled: the reports' answers are
// failed, cut short, garbled or late (the server has applied the spin all the
// same, as when an answer is lost), then answered cleanly again.
void spoiledSpinsThenClean(unsigned seed) {
    OnlineServer s;
    ASSERT_GT(s.server.port(), 0);
    std::mt19937 rng(seed);
    std::string faults;
    for (int i = 0; i < 8; ++i) {
        Fault f;
        switch (rng() % 4) {
            case 0: f.kind = Fault::Kind::Fail, f.status = 503; break;
            case 1: f.kind = Fault::Kind::Drop; break;
            case 2: f.kind = Fault::Kind::Garble; break;
            default: f.kind = Fault::Kind::Delay, f.delayMs = 1500; break;
        }
        static const char* const kinds[] = {"late", "failed", "cut short", "garbled"};
        faults += std::string(kinds[static_cast<int>(f.kind)]) + "; ";
        s.api.fault("game", "processSpinResult", f);
    }
    TempDir data, scratch;
    std::string script = scratch.file("spins.txt");
    {
        std::ofstream out(script);
        out << "60 tap " << GUEST_X << " " << GUEST_Y << "\n600 tap " << TILE_X << " " << TILE_Y << "\n";
        // The spin button, the reconnect dialog's button and the message box's OK in turn.
        const int ys[] = {SPIN_Y, 516, SPIN_Y, 455};
        for (long long f = 960; f < 5400; f += 60) out << f << " tap " << SPIN_X << " " << ys[(f / 60) % 4] << "\n";
    }
    RoadRun r = runRoad(data, script, 6000, {"--deployment", s.deployment});
    ASSERT_EQ(r.exitCode, 0) << "faults " << faults << "\n" << r.output;
    EXPECT_EQ(missingInOrder(r.output, {READY, "LobbyChooseGameController - machine 1 entered",
                                        "slots - stopped after 6000 frames"}),
              "")
        << faults << "\n"
        << r.output;
    expectDeviceFilesWhole(data);

    // Every spin the server applied started from the balance the one before left.
    auto confirmed = s.spins.confirmed();
    ASSERT_GE(confirmed.size(), 10u) << faults << "\n" << r.output;
    for (size_t i = 1; i < confirmed.size(); ++i) {
        EXPECT_EQ(confirmed[i].report["cBalance"].toNumber(), confirmed[i - 1].after.credits)
            << "spin " << i + 1 << "; " << faults;
        EXPECT_EQ(confirmed[i].report["cRating"].toNumber(), confirmed[i - 1].after.rating) << "spin " << i + 1;
    }
    // Once the answers are clean again, the device holds the server's record.
    auto vo = rt::Storage::readFile(documentsOf(data) + "/user.vo");
    ASSERT_TRUE(vo);
    auto read = rt::amf3::read(*vo);
    ASSERT_TRUE(read.ok);
    EXPECT_EQ(read.value["credits"]["value"].toNumber(), confirmed.back().after.credits) << faults;
    std::cout << "spoiled spins: " << faults << s.spins.repeats() << " retries answered, " << confirmed.size()
              << " spins confirmed\n";
}

}  // namespace

TEST(Faults, SpoiledSpinAnswersNeverLeaveAWrongConfirmedBalance) { spoiledSpinsThenClean(3); }
