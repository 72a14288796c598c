// The built slots program measured from outside: a cold start headless to the
// ready lobby ("FwEventType::APP_LOAD_AND_READY"; the phone build with the guest
// button pressed by an input script), from an empty and from a seeded storage
// folder; the resident
// memory there; and the cost of one whole frame of the screen the start
// rests on, the ready lobby (tree walk, commands and the software renderer at 1138x640).
//
// The runs use the virtual clock, so the start's own waits (splash, fake
// progress, timers) cost nothing and the time measured is the work.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/SlotsProcess.h"
#include "support/TempDir.h"

namespace {

// The furthest point the start reaches and logs.
const char* const READY = "slots - ready: FwEventType::APP_LOAD_AND_READY";

// The program beside this benchmark: <build>/bench/slots_bench -> <build>/slots.
std::string slotsBinary() {
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return (self.parent_path().parent_path() / "slots").string();
}

// The guest button of the connect screen at 1138x640, pressed once it is up.
std::vector<std::string> args(const TempDir& data, long long frames) {
    std::string script = data.file("guest.txt");
    std::ofstream(script) << "60 tap 558 596\n";
    return {"--headless", "--virtual-clock", "--seed", "44", "--screen", "1138x640", "--frames",
            std::to_string(frames), "--data-dir", data.path(), "--input", script};
}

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
    const long long shortRun = 600, longRun = 1200;  // the lobby is ready near frame 420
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

}  // namespace
