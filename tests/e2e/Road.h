#pragma once
// The player's road through the built slots program: a run is one process on
// a storage folder with a scripted input, and what it logged.

#include <httplib.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "rt/core/Json.h"
#include "rt/io/Storage.h"
#include "rt/render/PixelBuffer.h"
#include "support/SlotsProcess.h"
#include "support/SourceTree.h"
#include "support/TempDir.h"
#include "testserver/ServerSet.h"
#include "testserver/TestServer.h"

namespace e2e {

// The window of every road run: the design's wide screen at scale 1.
inline const std::vector<std::string> SCREEN = {"--screen", "1138x640"};
// The connect screen's guest button at that size.
constexpr int GUEST_X = 558, GUEST_Y = 596;

// The steps each screen logs, in the order a player meets them.
inline const char* const SPLASH = "android_splash_loader::loadApp - module slots_release";
inline const char* const INITIAL_DATA = "mobile_boot - waiting for initial data";
inline const char* const AUTHORISING = "mobile_boot - authorising";
inline const char* const VERSION_CHECK = "mobile_boot - checking the version";  // online only
inline const char* const CONNECT_OFFLINE = "mobile_boot::showSNConnect - the connect screen is shown (offline)";
inline const char* const CONNECT_ONLINE = "mobile_boot::showSNConnect - the connect screen is shown\n";
inline const char* const STARTED = "mobile_boot - started";
inline const char* const FRAMEWORK = "slots - framework initialized";
inline const char* const SETTINGS = "SetupApi::onSettingsLoaded - onSettingsLoaded";
inline const char* const USER_DATA = "SetupApi::onUserDataLoaded - onUserDataLoaded";  // online only
inline const char* const HALLS = "HallManager::initialize";
inline const char* const LOBBY = "Lobby::onResourcesPrepared";
inline const char* const READY = "slots - ready: FwEventType::APP_LOAD_AND_READY";
inline const char* const MACHINE_ENTERED = "LobbyChooseGameController - machine 1 entered";
inline const char* const SPIN_STARTED = "GameController::startSpin - spin ";
inline const char* const BACK_IN_THE_LOBBY = "LobbyChooseGameController - back in the lobby";
// At 1138x640: the chooser's first tile (machine 1), the machine's spin
// button and its auto-play stop button.
constexpr int TILE_X = 57, TILE_Y = 90;
constexpr int SPIN_X = 568, SPIN_Y = 580;
constexpr int AUTOSTOP_X = 812, AUTOSTOP_Y = 580;
// Frames enough for the road to the ready lobby (it is ready near frame 155).
constexpr long long ROAD_FRAMES = 600;
constexpr long long AT_THE_LOBBY = 560;

// The files a first start seeds in the device's documents folder.
inline const std::vector<std::string> SEEDED = {"game_config.json", "game_data.json", "user_auth_data.json", "user.vo",
                                                "settings.xml"};

// The servers of the online road on one port, the set slots-testserver runs:
// the setup and game API, the game server's record of the player (spins),
// one broker, the bonuses, statistics, the Graph API and the content.
struct OnlineServer {
    testserver::ServerSet set{contentSet()};
    testserver::TestServer& server = set.server;
    testserver::GameApiServer& api = set.api;
    testserver::SpinResultServer& spins = set.spins;
    TempDir scratch;
    std::string deployment = scratch.file("deployment.json");

    OnlineServer() {
        if (set.start()) std::ofstream(deployment) << set.deployment();
    }
    static testserver::ServerSet::Options contentSet() {
        testserver::ServerSet::Options o;
        o.contentDir = testsupport::contentDir();
        return o;
    }
};

struct RoadRun {
    int exitCode = -1;
    std::string output;
};

// One headless run of the built program on a storage folder, fed an input
// script, at the road's window size, seed 44 and (unless told) the virtual clock.
inline RoadRun runRoad(const TempDir& data, const std::string& script, long long frames,
                       const std::vector<std::string>& extra = {}, bool virtualClock = true) {
    std::vector<std::string> args = {"--headless", "--seed",    "44",      "--frames", std::to_string(frames),
                                     "--data-dir", data.path(), "--input", script};
    if (virtualClock) args.push_back("--virtual-clock");
    args.insert(args.end(), SCREEN.begin(), SCREEN.end());
    args.insert(args.end(), extra.begin(), extra.end());
    testsupport::SlotsProcess slots(SLOTS_BINARY, args);
    RoadRun r;
    r.exitCode = slots.waitExit(300000);
    r.output = slots.output();
    return r;
}

// Where `steps` appear in order in the output; the first one missing or out of order, else "".
inline std::string missingInOrder(const std::string& output, const std::vector<std::string>& steps) {
    size_t at = 0;
    for (const auto& s : steps) {
        size_t found = output.find(s, at);
        if (found == std::string::npos) return s;
        at = found + s.size();
    }
    return "";
}

// A file's identity and last change: an atomic rewrite changes both.
struct FileStamp {
    bool exists = false;
    uint64_t inode = 0;
    int64_t mtimeNs = 0;
    bool operator==(const FileStamp&) const = default;
};

inline FileStamp stampOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return {};
    return {true, static_cast<uint64_t>(st.st_ino),
            static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

inline std::string documentsOf(const TempDir& data) { return data.path() + "/storage/Tandrimo Slots/documents"; }

inline rt::PixelBuffer readPng(const std::string& path) {
    rt::PixelBuffer px;
    std::string error;
    if (auto bytes = rt::Storage::readFile(path)) rt::PixelBuffer::decode(bytes->data(), bytes->size(), px, error);
    return px;
}

// The lobby status bar's balance box at 1138x640.
inline bool sameBalanceBox(const rt::PixelBuffer& a, const rt::PixelBuffer& b) {
    if (a.width() != 1138 || b.width() != 1138 || a.height() != 640 || b.height() != 640) return false;
    for (int y = 0; y < 75; ++y)
        for (int x = 0; x < 310; ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) return false;
    return true;
}

}  // namespace e2e

namespace e2e {

// The first frame where two runs' hashes differ (a frame one run lacks counts), or 0.
inline uint64_t firstDifferentFrame(const std::vector<std::pair<uint64_t, uint64_t>>& a,
                                    const std::vector<std::pair<uint64_t, uint64_t>>& b) {
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return std::min(a[i].first, b[i].first);
    if (a.size() != b.size()) return (a.size() > n ? a[n] : b[n]).first;
    return 0;
}

// The last road step a run had logged by a frame, read from the virtual
// clock's time stamps ("[LOG] HH:MM:SS >> text", the clock starting at 00:00:00).
inline std::string stepByFrame(const std::string& output, uint64_t frame, double framesPerSecond = 60) {
    std::string last;
    size_t at = 0;
    while ((at = output.find("[LOG] ", at)) != std::string::npos) {
        size_t end = output.find('\n', at);
        std::string line = output.substr(at, end == std::string::npos ? std::string::npos : end - at);
        at = end == std::string::npos ? output.size() : end;
        int h = 0, m = 0, s = 0;
        if (std::sscanf(line.c_str(), "[LOG] %d:%d:%d", &h, &m, &s) != 3) continue;
        if ((h * 3600 + m * 60 + s) * framesPerSecond > static_cast<double>(frame)) break;
        size_t text = line.find(">> ");
        if (text != std::string::npos &&
            (line.find("mobile_boot") != std::string::npos || line.find("slots - ") != std::string::npos))
            last = line.substr(text + 3);
    }
    return last;
}

}  // namespace e2e
