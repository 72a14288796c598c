// The built slots program measured from outside: a cold start headless to the
// ready lobby ("FwEventType::APP_LOAD_AND_READY"; the phone build with the guest
// button pressed by an input script), from an empty and from a seeded storage
// folder; the resident memory there; the cost of one whole frame of the ready
// lobby (two runs of different length); one frame of the lobby at rest (a
// frame with nothing changed, and the same rasterised whole every frame) and
// of the machine screen while its reels spin, split into the tree walk with
// its draw commands and the software renderer's frame at 1138x640 (the
// program's --frame-times); and the resident memory after 1, 10 and 50 visits
// to a machine.
//
// The runs use the virtual clock, so the start's own waits (splash, fake
// progress, timers) cost nothing and the time measured is the work.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "rt/engine/FrameTimes.h"
#include "rt/io/Storage.h"
#include "support/SlotsProcess.h"
#include "support/TempDir.h"
#include "testserver/ServerSet.h"

namespace {

// The furthest point the start reaches and logs.
const char* const READY = "slots - ready: FwEventType::APP_LOAD_AND_READY";

// The program beside this benchmark: <build>/bench/slots_bench -> <build>/slots.
std::string slotsBinary() {
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return (self.parent_path().parent_path() / "slots").string();
}

// The guest button of the connect screen at 1138x640, pressed once it is up;
// then the steps given.
std::vector<std::string> args(const TempDir& data, long long frames, const std::string& steps = "") {
    std::string script = data.file("guest.txt");
    std::ofstream(script) << "60 tap 558 596\n" << steps;
    return {"--headless", "--virtual-clock",      "--seed",     "44",        "--screen", "1138x640",
            "--frames",   std::to_string(frames), "--data-dir", data.path(), "--input",  script};
}

// The lobby is ready near frame 155; its first tile (machine 1) at (57, 90)
// opens the machine at once on the virtual clock; the spin button is at (568, 580).
const char* const FIRST_TILE = "tap 57 90";

// A field of a process's /proc status in bytes ("VmRSS", "RssAnon", "RssFile").
double statusBytes(pid_t pid, const std::string& field) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(field + ":", 0) == 0) return std::stod(line.substr(field.size() + 1)) * 1024;
    return 0;
}

struct Resident {
    double total = 0, anon = 0, file = 0;
};

// From exec to the ready line; the resident memory at that moment.
bool coldStart(const TempDir& data, double& seconds, Resident& rss) {
    auto t0 = std::chrono::steady_clock::now();
    testsupport::SlotsProcess slots(slotsBinary(), args(data, 100000));
    if (!slots.waitFor(READY, 60000)) return false;
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    rss = {statusBytes(slots.pid(), "VmRSS"), statusBytes(slots.pid(), "RssAnon"), statusBytes(slots.pid(), "RssFile")};
    // An orderly stop, so the next start finds the folder as a player's quit leaves it.
    return slots.stop() == 0;
}

void BM_ColdStartToReady(benchmark::State& state) {
    const bool seeded = state.range(0) == 1;
    std::string binary = slotsBinary();
    if (::access(binary.c_str(), X_OK) != 0) {
        state.SkipWithError(("no slots program at " + binary).c_str());
        return;
    }
    Resident rss;
    for (auto _ : state) {
        TempDir data;
        double s = 0;
        if (seeded) {
            Resident ignored;
            if (!coldStart(data, s, ignored)) {
                state.SkipWithError("the seeding start did not reach the ready point or stop in order");
                return;
            }
        }
        if (!coldStart(data, s, rss)) {
            state.SkipWithError("the start did not reach the ready point or stop in order");
            return;
        }
        state.SetIterationTime(s);
    }
    // Resident in all; of it the heap and other private pages, and the mapped files (the program's own code).
    state.counters["rss_MB"] = rss.total / (1024 * 1024);
    state.counters["anon_MB"] = rss.anon / (1024 * 1024);
    state.counters["file_MB"] = rss.file / (1024 * 1024);
    state.SetLabel(seeded ? "seeded folder" : "empty folder");
}
BENCHMARK(BM_ColdStartToReady)->Arg(0)->Arg(1)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// The real road on the wall clock from an empty folder: exec, the connect
// screen, the guest button pressed once it is up, to the ready lobby; the
// start's designed waits are counted here. `extra` is added to the program's
// arguments; `check` may refuse a run that reached the lobby by another road.
// Returns the mean from the guest tap on, in ms, or a negative on failure.
double realRoads(benchmark::State& state, const std::string& binary, const std::vector<std::string>& extra,
                 const std::function<const char*(testsupport::SlotsProcess&)>& check,
                 const std::function<void()>& afterEach) {
    double fromTap = 0;
    for (auto _ : state) {
        TempDir data;
        std::vector<std::string> a = args(data, 100000);
        a.erase(std::find(a.begin(), a.end(), "--virtual-clock"));
        a.insert(a.end(), extra.begin(), extra.end());
        auto t0 = std::chrono::steady_clock::now();
        testsupport::SlotsProcess slots(binary, a);
        // The first step the guest button starts.
        if (!slots.waitFor("mobile_boot - started", 60000)) {
            state.SkipWithError("the guest button did not start the application");
            return -1;
        }
        auto tapped = std::chrono::steady_clock::now();
        if (!slots.waitFor(READY, 60000)) {
            state.SkipWithError("the road did not reach the ready point");
            return -1;
        }
        auto ready = std::chrono::steady_clock::now();
        if (const char* refused = check ? check(slots) : nullptr) {
            state.SkipWithError(refused);
            return -1;
        }
        state.SetIterationTime(std::chrono::duration<double>(ready - t0).count());
        fromTap += std::chrono::duration<double, std::milli>(ready - tapped).count();
        slots.stop();
        if (afterEach) afterEach();
    }
    return fromTap / static_cast<double>(state.iterations());
}

void BM_RealRoadOfflineToReady(benchmark::State& state) {
    std::string binary = slotsBinary();
    if (::access(binary.c_str(), X_OK) != 0) {
        state.SkipWithError(("no slots program at " + binary).c_str());
        return;
    }
    const double fromTap = realRoads(state, binary, {}, nullptr, nullptr);
    if (fromTap < 0) return;
    // The part from the tap on (the tap itself waits for frame 60 of the script).
    state.counters["from_tap_ms"] = fromTap;
    state.SetLabel("wall clock, offline, empty folder");
}
BENCHMARK(BM_RealRoadOfflineToReady)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// The same road online, against slots-testserver run as its own process, as
// scripts/run.sh runs it (a free port, its records in a folder of the run, the
// deployment file it writes). The server is started once for the run; each
// iteration's fresh folder is a new device, so the server makes a new guest.
void BM_RealRoadOnlineToReady(benchmark::State& state) {
    std::string binary = slotsBinary();
    std::string serverBinary =
        (std::filesystem::path(binary).parent_path() / "tools" / "testserver" / "slots-testserver").string();
    for (const std::string& b : {binary, serverBinary})
        if (::access(b.c_str(), X_OK) != 0) {
            state.SkipWithError(("no program at " + b).c_str());
            return;
        }
    TempDir records;
    const std::string deployment = records.file("deployment.json");
    testsupport::SlotsProcess server(
        serverBinary, {"--port", "0", "--data", records.file("records"), "--write-deployment", deployment});
    // It writes the file, then says where it listens.
    if (!server.waitFor("slots-testserver: listening", 60000) || !rt::Storage::exists(deployment)) {
        state.SkipWithError(("the test server did not start: " + server.output()).c_str());
        return;
    }
    const double fromTap = realRoads(
        state, binary, {"--deployment", deployment},
        // From an empty folder the user record can only have come from the server:
        // a road that fell back to offline is not this measure.
        [](testsupport::SlotsProcess& slots) -> const char* {
            return slots.output().find("SetupApi::onUserDataLoaded") == std::string::npos
                       ? "the road did not get the user record from the server"
                       : nullptr;
        },
        // The server's log is read as it comes, so its pipe never fills.
        [&server] { server.drain(10); });
    server.stop();
    if (fromTap < 0) return;
    state.counters["from_tap_ms"] = fromTap;
    state.SetLabel("wall clock, online, empty folder");
}
BENCHMARK(BM_RealRoadOnlineToReady)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// The time of a whole run of n frames (start included).
double runFrames(long long frames) {
    TempDir data;
    auto t0 = std::chrono::steady_clock::now();
    testsupport::SlotsProcess slots(slotsBinary(), args(data, frames));
    if (slots.waitExit(120000) != 0) return -1;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Two runs that differ only by frames at rest on the last screen: their time
// apart over the frames apart is one frame's cost.
void BM_FrameAtTheReadyScreen(benchmark::State& state) {
    const long long shortRun = 600, longRun = 1200;  // the lobby is ready near frame 155
    for (auto _ : state) {
        double a = runFrames(shortRun), b = runFrames(longRun);
        if (a < 0 || b < 0) {
            state.SkipWithError("a run failed");
            return;
        }
        state.SetIterationTime((b - a) / static_cast<double>(longRun - shortRun));
    }
    state.SetLabel("one frame: walk, commands, software renderer 1138x640");
}
BENCHMARK(BM_FrameAtTheReadyScreen)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// A screen held for a run and the frames of it measured: the lobby at rest,
// and machine 1 spinning against the test server, since no spin starts offline
// (the spin button held a second and a half starts auto-play; its first
// spin's reels move from about frame 1060 to 1310).
// The lobby at rest draws nothing again: its frames are "a frame with
// nothing changed"; the same lobby with every frame rasterised is one whole frame.
struct Screen {
    const char* label;
    std::string steps;
    long long frames;
    uint64_t from, to;  // the frames measured, [from, to)
    bool paintEveryFrame = false;
    bool online = false;
};
const Screen SCREENS[] = {
    {"lobby at rest: a frame with nothing changed", "", 600, 480, 600},
    {"machine 1 spinning", std::string("600 ") + FIRST_TILE + "\n1000 down 568 580\n1090 up 568 580\n", 1300, 1100,
     1300, false, true},
    {"lobby at rest, every frame rasterised whole", "", 600, 480, 600, true},
};

// The middle value (the frames a busy machine's other work cut into lie above it).
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// One frame of a screen: the time is the software renderer's whole frame at
// 1138x640 (walk, rasterising, the vector layer), the median of the frames
// measured; walk_ms the tree walk and its draw commands alone, likewise.
void BM_ScreenFrame(benchmark::State& state) {
    const Screen& screen = SCREENS[state.range(0)];
    double walk = 0, renderMean = 0, renderMax = 0, walkMax = 0, quads = 0, painted = 0;
    for (auto _ : state) {
        TempDir data;
        std::vector<std::string> a = args(data, screen.frames, screen.steps);
        a.insert(a.end(), {"--frame-times", data.file("times.txt")});
        std::optional<testserver::ServerSet> server;
        if (screen.online) {
            testserver::ServerSet::Options o;
            o.contentDir = (std::filesystem::path(slotsBinary()).parent_path() / "content").string();
            server.emplace(o);
            if (!server->start()) {
                state.SkipWithError("the test server did not start");
                return;
            }
            std::ofstream(data.file("deployment.json")) << server->deployment();
            a.insert(a.end(), {"--deployment", data.file("deployment.json")});
        }
        if (screen.paintEveryFrame) a.push_back("--paint-every-frame");
        testsupport::SlotsProcess slots(slotsBinary(), a);
        auto text = slots.waitExit(120000) == 0 ? rt::Storage::readText(data.file("times.txt")) : std::nullopt;
        std::vector<double> renders, walks;
        double q = 0, p = 0;
        if (text)
            for (const auto& f : rt::FrameTimes::parse(*text))
                if (f.frame >= screen.from && f.frame < screen.to) {
                    renders.push_back(f.renderMs), walks.push_back(f.walkMs), q += f.quads, p += f.painted;
                    renderMax = std::max(renderMax, f.renderMs), walkMax = std::max(walkMax, f.walkMs);
                }
        if (renders.size() != screen.to - screen.from) {
            state.SkipWithError("the run did not reach the frames measured");
            return;
        }
        const double n = static_cast<double>(renders.size());
        state.SetIterationTime(median(renders) / 1000);
        walk += median(walks);
        double sum = 0;
        for (double r : renders) sum += r;
        renderMean += sum / n, quads += q / n, painted += p / n;
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["walk_ms"] = walk / runs;
    state.counters["walk_max_ms"] = walkMax;
    state.counters["render_mean_ms"] = renderMean / runs;
    state.counters["render_max_ms"] = renderMax;
    state.counters["quads"] = quads / runs;
    // The share of the frames measured that were rasterised.
    state.counters["painted"] = painted / runs;
    state.SetLabel(screen.label);
}
BENCHMARK(BM_ScreenFrame)->Arg(0)->Arg(1)->Arg(2)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// Resident memory at the ready lobby and back in it after the 1st, 10th and
// 50th visit to machine 1 (open it, the back key, again). The time is one visit.
// After those three visits the lobby stays on screen for a long rest, and the
// reading is taken a moment into it: what the closed machine freed has gone
// back by then, as it has for a player who looks at the lobby.
void BM_ResidentAfterMachineVisits(benchmark::State& state) {
    const int visits = 50, onMachine = 100, shortStay = 100, longStay = 12000;
    const char* const BACK = "LobbyChooseGameController - back in the lobby";
    std::string steps;
    long long frame = 600;
    for (int k = 1; k <= visits; ++k) {
        steps += std::to_string(frame) + " " + FIRST_TILE + "\n" + std::to_string(frame + onMachine) + " key back\n";
        frame += onMachine + (k == 1 || k == 10 || k == visits ? longStay : shortStay);
    }
    const auto settle = std::chrono::milliseconds(300);
    double ready = 0, at1 = 0, at10 = 0, at50 = 0;
    for (auto _ : state) {
        TempDir data;
        testsupport::SlotsProcess slots(slotsBinary(), args(data, frame, steps));
        bool ok = slots.waitFor(READY, 60000);
        ready = statusBytes(slots.pid(), "VmRSS");
        auto t1 = std::chrono::steady_clock::now();
        for (auto [n, rss] : {std::pair{1, &at1}, {10, &at10}, {50, &at50}}) {
            ok = ok && slots.waitForCount(BACK, static_cast<size_t>(n), 300000);
            if (ok) std::this_thread::sleep_for(settle);
            if (ok) *rss = statusBytes(slots.pid(), "VmRSS");
        }
        auto t2 = std::chrono::steady_clock::now() - 3 * settle;
        if (!ok || slots.waitExit(60000) != 0) {
            state.SkipWithError("the visits did not all come back to the lobby");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(t2 - t1).count() / visits);
    }
    const double MB = 1024 * 1024;
    state.counters["rss_ready_MB"] = ready / MB;
    state.counters["rss_visit1_MB"] = at1 / MB;
    state.counters["rss_visit10_MB"] = at10 / MB;
    state.counters["rss_visit50_MB"] = at50 / MB;
    state.counters["growth_1_to_50_MB"] = (at50 - at1) / MB;
    state.counters["growth_10_to_50_MB"] = (at50 - at10) / MB;
    state.SetLabel("one visit = time");
}
BENCHMARK(BM_ResidentAfterMachineVisits)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
